// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/state.h"

#include <array>
#include <cstdint>

// A saved game as it is read back, every value already checked.
struct SavedPosition {
    int16_t saved = 0; // non-zero once the slot was written
    double gameId = -1;
    int16_t cheated = 0;
    std::array<int16_t, kCells> cells{};
    int32_t score = 0;
    std::array<int16_t, code::Colours> placedCount{};
    int32_t placedTotal = 0;
    std::array<int16_t, power::Kinds> superStock{};
    std::array<int16_t, kStones> stones{};
    int16_t cleanLevel = 0;
};
