// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hall_table.h"

HallTable HallTable::of(const GameState &state) {
    return HallTable{state.hallNames, state.hallScores, state.hallGames};
}

// The score takes the first rank whose score is strictly smaller: with scores 90, 80, 80, 70, a
// new 80 takes rank 3. When no score is smaller, rank 7 is overwritten.
int HallTable::insert(double score, double game) {
    int rank = kHallRanks - 1;
    for (int r = 0; r < kHallRanks; ++r) {
        if (score > scores[r]) {
            rank = r;
            break;
        }
    }
    // The entries are moved from the bottom up, so each one is copied before the entry above
    // overwrites it.
    for (int r = kHallRanks - 2; r >= rank; --r) {
        names[r + 1] = names[r];
        scores[r + 1] = scores[r];
        games[r + 1] = games[r];
    }
    names[rank].clear();
    scores[rank] = score;
    games[rank] = game;
    return rank;
}
