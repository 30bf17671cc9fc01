// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shared_hall.h"

#include <gtest/gtest.h>

namespace {

// Ranks run from 0 to kHallRanks - 1. The names given for -1 and kHallRanks are dropped, so the
// table differs from a default one only at rank 7.
TEST(SharedHallTest, ANameGoesToItsOwnRankAndNowhereOutsideTheTable) {
    GameState state;
    SharedHall shared(state);
    shared.nameEntry(7, QStringLiteral("last"));
    shared.nameEntry(-1, QStringLiteral("before"));
    shared.nameEntry(kHallRanks, QStringLiteral("after"));
    HallTable expected;
    expected.names[7] = QStringLiteral("last");
    EXPECT_EQ(HallTable::of(state), expected);
}

// 901 beats the top score of 900, yet giveCheatScore only sets the score and the cheat flag. The
// top rank keeps 900, and entry mode stays as set.
TEST(SharedHallTest, ACheatScoreMarksTheGameAndLeavesTheTableAlone) {
    GameState state;
    state.hallScores[0] = 900;
    SharedHall shared(state);
    shared.setEntryMode(true);
    shared.giveCheatScore(901);
    EXPECT_EQ(state.cheated, 1);
    EXPECT_EQ(state.score, 901);
    EXPECT_EQ(state.hallEntryMode, 1);
    EXPECT_EQ(state.hallScores[0], 900);
    shared.setEntryMode(false);
    EXPECT_EQ(state.hallEntryMode, 0);
}

} // namespace
