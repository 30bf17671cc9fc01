// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/state.h"

#include <QString>

#include <array>

// The eight ranks of the hall of fame, rank 0 the best: the shared table in
// the game state, or the high-score window's working copy of it.
struct HallTable {
    std::array<QString, kHallRanks> names{};
    std::array<double, kHallRanks> scores{};
    std::array<double, kHallRanks> games{};

    static HallTable of(const GameState &state);

    // Puts a new result in at the first rank with a smaller score (an equal
    // score goes below the entries that have it; rank 7 when none is smaller),
    // with an empty name, moving the ranks below down and dropping the last.
    // Returns the rank it took.
    int insert(double score, double game);

    bool operator==(const HallTable &) const = default;
};
