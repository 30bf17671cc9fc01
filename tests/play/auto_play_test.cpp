// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using AutoPlayTest = PlayFixture;

// Tests automatic play, which autoPlayTimer drives on the PlayFixture board. A tick that starts a
// move sets autoPlayBusy, so later ticks change nothing until the walk and the drop it causes have
// both settled. A new game clears the busy flag, so play carries on. A twenty-minute run shows it
// playing through several games.
TEST_F(AutoPlayTest, ATickWaitsForTheWholeMoveItStartedDropIncluded) {
    put({44}, 3);
    put({47}, 5);
    form->autoPlayTimer->setEnabled(true);
    // 60'000 is only an upper bound of simulated time for the first tick to start a walk.
    ASSERT_TRUE(clock.runUntil([this] { return form->walkRunning(); }, 60'000));
    EXPECT_EQ(form->autoPlayBusy, kTrue);
    const int16_t selected = form->selected;
    const int16_t target = form->target;
    // A full interval passes while the walk runs, so at least one more tick arrives mid-move.
    clock.advance(form->autoPlayTimer->interval());
    EXPECT_EQ(form->selected, selected) << "ticks during the move change nothing";
    EXPECT_EQ(form->target, target);

    // The flag clears only when the whole move is done; the next checks show both the walk and the
    // drop's flashing stopped by then.
    ASSERT_TRUE(clock.runUntil([this] { return form->autoPlayBusy == 0; }, 10'000));
    EXPECT_FALSE(form->walkRunning());
    EXPECT_FALSE(form->flashRunning()) << "the drop settled before the tick ended";
}

TEST_F(AutoPlayTest, ANewGameDuringItsMoveLetsAutomaticPlayGoOn) {
    put({44}, 3);
    form->autoPlayTimer->setEnabled(true);
    ASSERT_TRUE(clock.runUntil([this] { return form->walkRunning(); }, 60'000));
    form->newGame();
    EXPECT_EQ(form->autoPlayBusy, 0);
    EXPECT_TRUE(clock.runUntil([this] { return form->walkRunning(); }, 60'000));
}

TEST_F(AutoPlayTest, ItPlaysOnThroughNewGamesAndFinishedOnes) {
    form->autoPlayTimer->setEnabled(true);
    double game = form->gameId;
    int games = 0;
    int32_t placed = 0;
    // 1200 one-second steps make twenty simulated minutes; a change of gameId marks each new game
    // started along the way.
    for (int second = 0; second < 1200; ++second) {
        clock.advance(1000);
        placed = std::max(placed, form->placedTotal);
        if (form->gameId != game) {
            game = form->gameId;
            ++games;
        }
    }
    EXPECT_GT(games, 2);
    EXPECT_GT(placed, 30);
    // showMode 0 means the idle demonstration never started, since automatic play's presses count
    // as activity.
    EXPECT_EQ(form->showMode, 0) << "its presses keep the demonstration away";
    ASSERT_TRUE(clock.runUntil([this] { return form->autoPlayBusy == kTrue && form->walkRunning(); }, 60'000))
        << "still moving";
}

} // namespace
