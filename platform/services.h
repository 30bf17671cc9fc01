// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class SettingsStore;
class Clock;
class RandomSource;
class SoundPlayer;
class Host;
class WebClient;
class Browser;
class DevelopmentMode;
class Translation;

// The platform as the game sees it, built once by the program and by test fixtures.
struct Services {
    SettingsStore &settings;
    Clock &clock;
    RandomSource &random;
    SoundPlayer &sound;
    Host &host;
    WebClient &web;
    Browser &browser;
    DevelopmentMode &development;
    Translation &translation;
};
