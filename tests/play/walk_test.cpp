// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

#include <functional>

namespace {

using WalkTest = PlayFixture;

// A route of one cell. The start cell is cleared before any tick, and the chicken shows on 45 at
// tick 1 but lands only at tick 6. The three-cell and twelve-cell routes below also land five
// ticks after the chicken reaches its last cell.
TEST_F(WalkTest, ANeighbouringTargetShowsTheChickenAtTheFirstTickAndLandsAtTheSixth) {
    put({44}, 3);
    move(44, 45);
    // moveState stays 3 for the whole walk and only falls back to 0 on landing, as the loop and
    // the final check show.
    EXPECT_EQ(form->moveState, 3);
    EXPECT_EQ(form->board[44], code::Empty);
    EXPECT_TRUE(form->cellPanels[44].picture.isNull());
    EXPECT_TRUE(form->walkTimer->enabled());

    ticks(1);
    EXPECT_EQ(form->cellPanels[45].picture, pictures::walking(3));
    EXPECT_TRUE(form->cellPanels[45].animated) << "on its target the chicken animates";
    for (int tick = 2; tick <= 5; ++tick) {
        ticks(1);
        EXPECT_EQ(form->board[45], code::Empty) << "not landed at tick " << tick;
        EXPECT_EQ(form->moveState, 3);
    }
    ticks(1);
    EXPECT_EQ(form->board[45], 3) << "landed at the sixth tick";
    EXPECT_EQ(form->cellPanels[45].picture, pictures::resting(3));
    EXPECT_EQ(form->moveState, 0);
    EXPECT_TRUE(form->flashRunning()) << "nothing was removed, so the queue drops";
}

TEST_F(WalkTest, FootprintsShowTheStepTakenFromEachCellAndTheNextPressClearsThem) {
    struct Case {
        bool footprints;
        Picture first;
        Picture second;
    };
    // The test runs once with footprints on and once with them off. With them off the expected
    // pictures are empty, so the same checks prove that no print is drawn.
    for (const Case &c : {Case{true, pictures::footprintRight(), pictures::footprintDown()}, Case{false, {}, {}}}) {
        SCOPED_TRACE(c.footprints ? "footprints on" : "footprints off");
        // restart() gives each case a fresh window, so the prints and drops of the first case
        // cannot leak into the second.
        restart();
        form->optionsMenu[3].checked = c.footprints;
        put({0}, 1);
        // The voice, then the drop after the landing goes to the far corner.
        random.script({0.5, 0.999, 0.999, 0.999});
        // Rows are ten cells wide here: right from 0 gives 1 and 2, and down from 2 gives 12.
        move(0, 12); // right, right, down: 1, 2, 12

        ticks(1);
        EXPECT_EQ(form->cellPanels[1].picture, pictures::walking(1));
        EXPECT_FALSE(form->cellPanels[1].animated) << "on the way the chicken shows still";
        // This brings the total to seven ticks. The chicken reached 12 at tick 3 and waits out
        // five ticks, so it lands at tick 8.
        ticks(6);
        EXPECT_TRUE(form->cellPanels[0].picture.isNull()) << "the start cell gets no footprint";
        EXPECT_EQ(form->cellPanels[1].picture, c.first);
        EXPECT_EQ(form->cellPanels[2].picture, c.second);
        // In both cases the cells passed are coded Footprint. Only the picture depends on the
        // option.
        EXPECT_EQ(form->board[1], code::Footprint);
        EXPECT_EQ(form->board[2], code::Footprint);
        EXPECT_EQ(form->board[12], code::Empty) << "a route of three lands at the eighth tick";
        ticks(1);
        EXPECT_EQ(form->board[12], 1);
        EXPECT_EQ(form->cellPanels[12].picture, pictures::resting(1));
        // settle() runs the drop that follows the landing. The cell codes on 1 and 2 survive it.
        settle();
        EXPECT_EQ(form->board[1], code::Footprint) << "footprints stay until the next press";

        // A left press on an unrelated cell is enough to wipe every print, both its code and its
        // picture.
        form->presses().press(55, MainWindowCore::kLeftButton);
        EXPECT_EQ(form->board[1], code::Empty);
        EXPECT_EQ(form->board[2], code::Empty);
        EXPECT_TRUE(form->cellPanels[1].picture.isNull());
    }
}

// A cell's print is decided when the chicken leaves that cell. At tick 2 the option is still on,
// so cell 1 gets its print. With the option off before tick 3, cell 2 gets none, while the print
// on 1 stays. The fixture starts with footprints on, since this test never sets the option.
TEST_F(WalkTest, TheOptionIsReadAtEveryStep) {
    put({0}, 1);
    move(0, 3); // 1, 2, 3
    ticks(2);
    form->optionsMenu[3].checked = false;
    ticks(1);
    EXPECT_EQ(form->cellPanels[1].picture, pictures::footprintRight());
    EXPECT_TRUE(form->cellPanels[2].picture.isNull());
}

// Cells 1 and 10 are the only neighbours of corner cell 0, and both hold chickens, so 0 has no
// route to 55.
TEST_F(WalkTest, WithoutARouteTheChickenRestsAgainSilently) {
    put({0}, 2);
    put({1, 10}, 5);
    form->presses().press(0, MainWindowCore::kLeftButton);
    // The sounds are cleared after the selecting press, so only the target press is checked for
    // silence.
    sound.played.clear();
    form->presses().press(55, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->board[0], 2);
    EXPECT_EQ(form->cellPanels[0].picture, pictures::resting(2));
    EXPECT_FALSE(form->cellPanels[0].animated);
    EXPECT_FALSE(form->walkRunning());
    EXPECT_TRUE(sound.played.empty());
    // A failed route search must leave none of its marks on any cell.
    for (int cell = 0; cell < kCells; ++cell)
        EXPECT_NE(form->board[cell], code::SearchMark) << cell;
}

// The second move starts while the flash of the drop after the first landing still runs. The walk
// must still advance and land, and once everything settles walkTimer must be off.
TEST_F(WalkTest, AMoveStartedWhileTheDropFlashesDoesNotStallWhenTheFlashEnds) {
    put({44}, 3);
    random.script({0.5, 0.999, 0.999, 0.999});
    move(44, 45);
    // Tick 6 lands the first walk. Two ticks later the flash of the following drop is still
    // running.
    ticks(6);
    ASSERT_TRUE(form->flashRunning());
    ticks(2);
    ASSERT_TRUE(form->flashRunning());
    move(45, 46);
    EXPECT_EQ(form->moveState, 3);
    ticks(6);
    EXPECT_FALSE(form->walkRunning());
    EXPECT_EQ(form->board[46], 3);
    EXPECT_EQ(form->board[45], code::Empty);
    settle();
    EXPECT_FALSE(form->walkTimer->enabled()) << "nothing left to pace";
}

// newGame() comes at tick 2 of a three-cell walk. Later ticks must add no prints, and the board
// holds only the three chickens of the new game's first drop, so the old walk neither lands nor
// resumes.
TEST_F(WalkTest, ANewGameStopsARunningWalk) {
    put({0}, 1);
    move(0, 3);
    ticks(2);
    form->newGame();
    EXPECT_FALSE(form->walkRunning());
    settle();
    ticks(10);
    for (int cell = 0; cell < kCells; ++cell)
        EXPECT_NE(form->board[cell], code::Footprint) << cell;
    EXPECT_EQ(chickens(), 3) << "only the new game's first drop";
    EXPECT_EQ(form->moveState, 0);
}

// The chickens on 2, 13 and 25 and the stone on 35 all lie on the Boxer's route from 0 to 57.
TEST_F(WalkTest, ABoxerClearsTheChickensOnItsWayAndTheStoneComesBack) {
    put({0}, 4);
    put({2}, 1);
    put({13}, 2);
    put({25}, 3);
    moveStone(0, 35);
    // Three right-button presses on the chicken at 0 turn it into a Boxer. The ASSERT stops the
    // test if they did not.
    for (int i = 0; i < 3; ++i)
        form->presses().press(0, MainWindowCore::kRightButton);
    ASSERT_EQ(form->superKind[0], power::Boxer);
    form->presses().press(57, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->superStock[2], 0) << "a Boxer pays at the target press";
    EXPECT_EQ(form->stockCounters[2].caption, "0");
    EXPECT_EQ(form->cellPanels[kCarrier].picture, pictures::resting(power::Boxer));

    // 1, 2, 3, 13, 14, 24, 25, 35, 36, 46, 47, 57: on the target from tick 12.
    random.script({0.999, 0.999, 0.999});
    // The route has twelve cells, so it lands at tick 17. After 16 ticks the chickens passed have
    // become footprints, 35 is a stone again and 57 is still empty.
    ticks(16);
    for (int cell : {2, 13, 25})
        EXPECT_EQ(form->board[cell], code::Footprint) << cell;
    EXPECT_EQ(form->board[35], code::Stone);
    EXPECT_EQ(form->cellPanels[35].picture, pictures::stone());
    EXPECT_EQ(form->board[57], code::Empty);
    ticks(1);
    EXPECT_EQ(form->board[57], 4);
    EXPECT_EQ(form->cellPanels[57].picture, pictures::resting(4)) << "it lands as a plain chicken";
    // isStone and the board code agree, so the stone is fully restored after the Boxer passes.
    EXPECT_TRUE(form->isStone(35));
    EXPECT_EQ(form->board[35], code::Stone);
}

// The route and the position along it are open state: written over from
// outside, they end the walk on its target instead of leading off the board.
TEST_F(WalkTest, AWalkWhoseRouteIsWrittenOverLandsOnItsTarget) {
    // Each case corrupts walkPos or one path entry after three ticks of the walk from 0 to 9 along
    // the first row. One more tick must then end the walk on 9.
    struct Case {
        const char *what;
        std::function<void(MainWindowCore &)> overwrite;
    };
    const Case cases[] = {
        {"the position past the route", [](MainWindowCore &f) { f.walkPos = 300; }},
        {"the position below zero", [](MainWindowCore &f) { f.walkPos = -5; }},
        {"a cell of the route off the board", [](MainWindowCore &f) { f.path[f.walkPos] = 5000; }},
        {"the cell just left off the board", [](MainWindowCore &f) { f.path[f.walkPos - 1] = -2; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        put({0}, 1);
        // Nine cells, 1 to 9, so the lambdas index path at walkPos and walkPos - 1 while the walk
        // is still in the middle of its route.
        move(0, 9);
        ticks(3);
        c.overwrite(*form);
        ticks(1);
        EXPECT_FALSE(form->walkRunning());
        EXPECT_EQ(form->board[9], 1);
        EXPECT_EQ(form->cellPanels[9].picture, pictures::resting(1));
    }
}

} // namespace
