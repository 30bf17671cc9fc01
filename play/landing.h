// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

#include <cstdint>
#include <functional>

class Drop;
class Walk;

// What follows a move: the landed chicken's line check, the drop of a move
// that scored nothing, and the removal of the lines found, one dance time
// later. `moveEnded` hears of each move once all of it, drop included, is done.
class Landing {
public:
    Landing(Playfield &field, Drop &drop, const Walk &walk, std::function<void(uint32_t move)> moveEnded);

    void land(uint32_t move);
    // The removal: one dance time after a line was found its chickens go.
    void removalTick();

private:
    Playfield &field_;
    Drop &drop_;
    const Walk &walk_;
    std::function<void(uint32_t)> moveEnded_;
};
