// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// The game's sounds by number, as the sound player knows them.
namespace sounds {
// A selected chicken clucks in one of ten voices, 101..110, drawn at random.
constexpr int16_t VoiceBase = 100;
constexpr int16_t Voices = 10;
constexpr int16_t JokerVoice = 111;
constexpr int16_t Click = 112;       // a power chosen, the end of a clean time
constexpr int16_t Fanfare = 120;     // a line scored
constexpr int16_t StartTune = 121;   // the window opens
constexpr int16_t CleanJingle = 122; // a clean time starts, and every removal in it
} // namespace sounds
