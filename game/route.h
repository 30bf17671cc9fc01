// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/state.h"

#include <array>
#include <cstdint>

// What the path search found on a board, without touching it.
struct Route {
    bool found = false;
    // The route from the first step to the target, when found.
    int16_t length = 0;
    std::array<int16_t, kCells> cells; // only the first `length` are meaningful
    // Every cell the search entered, in order, dead ends and the target
    // included; the press leaves code::SearchMark on each.
    int16_t markedCount = 0;
    std::array<int16_t, kCells> marked; // only the first `markedCount` are meaningful

    const int16_t *begin() const { return cells.data(); }
    const int16_t *end() const { return cells.data() + length; }
};

// A depth-first search from `from` to `target` that never enters a cell twice
// (it never unmarks one) and never steps straight back to `cameFrom`. It
// returns the first route its direction order meets, not the shortest: the
// chicken walks exactly that route. Any cell holding a code of 0 or more
// blocks the way, except the target; nothing blocks a Boxer.
Route findRoute(const Board &board, int from, int target, bool boxer, int cameFrom = -1);
