// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/statistics.h"
#include "support/game_fixture.h"

namespace {

using StatisticsTest = LoadedGameFixture;

// A colour's rank is how many of the first nine counts are strictly smaller, and equal counts
// share it. In the first case count 3 has six smaller counts (four zeros, 1 and 2), so its rank is
// 6. Entries 9 and 10 are ignored, so the 20 in the last case does not lift count 9 above rank 8.
TEST(ColourRanking, TiesShareTheRankOfTheColourBefore) {
    struct Case {
        std::array<int16_t, 11> counts;
        std::array<int16_t, 9> ranks;
    };
    const Case cases[] = {
        {{3, 0, 0, 5, 3, 1, 0, 2, 0}, {6, 0, 0, 8, 6, 4, 0, 5, 0}},
        {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{8, 7, 6, 5, 4, 3, 2, 1, 0}, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {{1, 1, 2, 2, 3, 3, 4, 4, 9, 20}, {0, 0, 2, 2, 4, 4, 6, 6, 8}}, // Jokers have no rank
    };
    for (const Case &c : cases)
        EXPECT_EQ(rankColours(c.counts), c.ranks);
}

TEST_F(StatisticsTest, CountsAndRaisesThePanels) {
    const int counts[] = {3, 0, 0, 5, 3, 1, 0, 2, 0};
    int cell = 0;
    for (int colour = 0; colour < 9; ++colour) {
        for (int i = 0; i < counts[colour]; ++i)
            form->board[cell++] = static_cast<int16_t>(colour);
    }
    put({60, 61}, code::Joker);
    put({70}, code::RemovalPending);
    put({71}, code::Stone);
    form->countOnBoard();

    // Each panel's top is 449 - 2 * rank by the ranking above: count 5 ranks 8, giving 433, and
    // empty colours stay at 449.
    const int tops[] = {437, 449, 449, 433, 437, 441, 449, 439, 449};
    for (int colour = 0; colour < 9; ++colour) {
        EXPECT_EQ(form->boardCount[colour], counts[colour]) << colour;
        EXPECT_EQ(form->statisticsPanels[colour].geometry.top(), tops[colour]) << colour;
        EXPECT_EQ(form->statisticsLabels[colour].caption, QString::number(counts[colour])) << colour;
    }
    EXPECT_EQ(form->statisticsPanels[1].geometry.left(), 22 + 44) << "panels move up and down only";
    EXPECT_EQ(form->boardCount[code::Joker], 2);
    EXPECT_EQ(form->onBoard, 14 + 2) << "Jokers count, marks and stones do not";
}

} // namespace
