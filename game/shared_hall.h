// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_table.h"
#include "game/state.h"

#include <QString>

#include <cstdint>

// The hall of fame's share of the game state: the table of eight ranks
// (`hallNames`, `hallScores`, `hallGames`), the flag `hallEntryMode`, and the marks
// the developers' shortcuts leave on the game in play. The hall of fame and
// its window change the game through these operations alone and read the
// rest of it as it is.
class SharedHall {
public:
    explicit SharedHall(GameState &game) : game_(game) {}

    const GameState &game() const { return game_; }

    // The table read from the store, the test rows, or the high-score
    // window's working copy written back.
    void replaceTable(const HallTable &table);
    // The name the player typed for the entry at `rank`.
    void nameEntry(int rank, const QString &name);
    // Whether the high-score window opens to take the result of the game in
    // play or only to show the table.
    void setEntryMode(bool takesResult);
    // A shortcut marks the game as cheated, so its result never enters for real.
    void markCheated();
    // A shortcut's score for the game in play; the game is marked as cheated.
    void giveCheatScore(int32_t score);

private:
    GameState &game_;
};
