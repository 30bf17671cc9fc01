// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/hall_table.h"
#include "game/shared_hall.h"

#include <gtest/gtest.h>

namespace {

// Builds a full table of eight ranks: scores fall from 800 to 100 in steps of 100, names run n0 to
// n7 and games 1 to 8.
HallTable ranked() {
    HallTable table;
    table.scores = {800, 700, 600, 500, 400, 300, 200, 100};
    for (int r = 0; r < kHallRanks; ++r) {
        table.names[r] = QStringLiteral("n%1").arg(r);
        table.games[r] = r + 1;
    }
    return table;
}

TEST(HallTableTest, ANewResultTakesTheFirstRankWithASmallerScore) {
    struct Case {
        double score;
        int rank;
        std::array<double, kHallRanks> scores;
    };
    const Case cases[] = {
        {900, 0, {900, 800, 700, 600, 500, 400, 300, 200}}, // everything moves down, the old rank 7 is lost
        {500, 4, {800, 700, 600, 500, 500, 400, 300, 200}}, // an equal score goes below
        {101, 7, {800, 700, 600, 500, 400, 300, 200, 101}}, // only the last row changes
        {100, 7, {800, 700, 600, 500, 400, 300, 200, 100}}, // no smaller score: rank 7 all the same
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score);
        HallTable table = ranked();
        // insert returns the rank it filled; that row gets the game and an empty name, rows above
        // keep theirs, and each row below takes the old row one up.
        EXPECT_EQ(table.insert(c.score, 42), c.rank);
        EXPECT_EQ(table.scores, c.scores);
        EXPECT_EQ(table.names[c.rank], QString());
        EXPECT_EQ(table.games[c.rank], 42);
        for (int r = 0; r < c.rank; ++r)
            EXPECT_EQ(table.names[r], ranked().names[r]);
        for (int r = c.rank + 1; r < kHallRanks; ++r) {
            EXPECT_EQ(table.names[r], ranked().names[r - 1]);
            EXPECT_EQ(table.games[r], ranked().games[r - 1]);
        }
    }
}

TEST(HallTableTest, CopiesToAndFromTheGameState) {
    GameState state;
    // replaceTable writes the table into the state's hall arrays, and HallTable::of reads them
    // back into an equal table.
    SharedHall(state).replaceTable(ranked());
    EXPECT_EQ(state.hallNames[3], "n3");
    EXPECT_EQ(state.hallScores[3], 500);
    EXPECT_EQ(state.hallGames[3], 4);
    EXPECT_EQ(HallTable::of(state), ranked());
}

} // namespace
