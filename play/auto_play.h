// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

#include <cstdint>
#include <functional>

class Presses;
class Walk;

// Automatic play: presses random cells as a player would, on autoPlayTimer's ticks,
// and now and then begins a new game through `startNewGame`. A move it
// starts, walk and drop included, belongs to its tick; the ticks that come
// meanwhile return at once.
class AutoPlay {
public:
    AutoPlay(Playfield &field, Presses &presses, const Walk &walk, std::function<void()> startNewGame);

    void toggleAutoPlay();
    void autoPlayTick();
    // Automatic play waits for the whole of its move, drop included, before
    // it takes its next turn.
    void moveEnded(uint32_t move);
    // The move it waited for is gone with its board; the next tick plays on.
    void forgetMove();

private:
    void finishAutoPlayTick();

    Playfield &field_;
    Presses &presses_;
    const Walk &walk_;
    std::function<void()> startNewGame_;
    uint32_t autoPlayMove_ = 0; // the move automatic play waits for; 0 none
};
