// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Plays one of the game's embedded sounds (101..112, 120..122) by number.
// A new sound cuts off the one playing. Callers decide whether sound is on.
class SoundPlayer {
public:
    // Every sound is embedded, so playing from memory goes without saying.
    static constexpr int kAsync = 1;

    virtual ~SoundPlayer() = default;
    virtual void play(int16_t number, int flags) = 0;
};
