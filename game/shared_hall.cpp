// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shared_hall.h"

void SharedHall::replaceTable(const HallTable &table) {
    game_.hallNames = table.names;
    game_.hallScores = table.scores;
    game_.hallGames = table.games;
}

// A rank outside 0..kHallRanks - 1, such as -1 or 8, is ignored.
void SharedHall::nameEntry(int rank, const QString &name) {
    if (rank >= 0 && rank < kHallRanks)
        game_.hallNames[rank] = name;
}

// The mode is stored as 1 or 0.
void SharedHall::setEntryMode(bool takesResult) { game_.hallEntryMode = takesResult ? 1 : 0; }

void SharedHall::markCheated() { game_.cheated = 1; }

// The game is marked as cheated, then given the score.
void SharedHall::giveCheatScore(int32_t score) {
    markCheated();
    game_.score = score;
}
