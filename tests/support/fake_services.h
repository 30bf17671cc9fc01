// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qt_translation.h"
#include "platform/services.h"
#include "platform/virtual_clock.h"
#include "support/fakes.h"

// Every platform service faked, on the virtual clock, handed out as one
// `services` the way the program hands out its real ones. The translation is
// the game's own, so a test reads the texts exactly as the player does.
struct FakeServices {
    explicit FakeServices(uint64_t seed = 1) : random(seed) {}

    VirtualClock clock;
    MemorySettingsStore settings;
    ScriptedRandom random;
    RecordingSound sound;
    FakeHost host;
    FakeWebClient web;
    FakeBrowser browser;
    FakeDevelopmentMode development;
    QtTranslation translation;
    Services services{settings, clock, random, sound, host, web, browser, development, translation};
};
