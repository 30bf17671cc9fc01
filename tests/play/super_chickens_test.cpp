// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

// Tests super chickens: right presses step a selected chicken through the powers in stock, in the
// order Pilot, Ghost, Boxer and back to plain, skipping any out of stock. A left press on a target
// then moves it with that power. A Pilot flies straight over everything and is paid from stock at
// the target press. A Ghost is paid when it lands, and its blast sends it and its existing
// neighbours into the removal dance, after which three new chickens drop. landAGhostOnCell0 sets
// up that blast for the tests of a new game started during it.
class SuperChickensTest : public PlayFixture {
protected:
    // A chicken on 45 turned Ghost flies to 0 and lands, and its blast dances.
    void landAGhostOnCell0() {
        put({45}, 6);
        form->presses().press(45, MainWindowCore::kRightButton);
        // The second right press steps past the Pilot to the Ghost.
        form->presses().press(45, MainWindowCore::kRightButton);
        ASSERT_EQ(form->superKind[45], power::Ghost);
        form->presses().press(0, MainWindowCore::kLeftButton);
        // Six ticks carry the one-cell flight to its landing on 0, which sets off the blast.
        ticks(6);
    }
};

TEST_F(SuperChickensTest, RightPressesStepThroughThePowersInStock) {
    put({44}, 6);
    // Only the Ghost, at index 1, is in stock, with two.
    form->superStock = {0, 2, 0, 0};

    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::Ghost) << "the Pilot is out of stock";
    EXPECT_EQ(form->moveState, 1);
    EXPECT_EQ(form->selected, 44);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(power::Ghost));
    EXPECT_TRUE(form->cellPanels[44].animated);
    // A power plays 112 instead of a selection voice.
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{112}) << "a power, and no voice";

    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::None) << "no Boxer in stock: back to plain";
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(6));
    EXPECT_FALSE(form->cellPanels[44].animated);

    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::Ghost);
    // Two presses stepping back onto the Ghost leave both Ghosts in stock, so stock is spent only
    // by a move.
    EXPECT_EQ(form->superStock, (std::array<int16_t, 4>{0, 2, 0, 0})) << "a right press never spends stock";
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{112, 112}));
}

TEST_F(SuperChickensTest, WithNothingInStockARightPressLeavesTheChickenPlain) {
    put({44}, 6);
    form->superStock = {0, 0, 0, 0};
    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::None);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(6));
    EXPECT_FALSE(form->cellPanels[44].animated);
    EXPECT_TRUE(sound.played.empty());
}

// A right press needs a chicken; with a plain chicken on 44 selected, a right press on 46 neither
// changes the selection nor gives 46 a power.
TEST_F(SuperChickensTest, ARightPressOnAnEmptyCellOrWithAPlainSelectionDoesNothing) {
    put({44, 46}, 6);
    form->presses().press(45, MainWindowCore::kRightButton);
    EXPECT_EQ(form->moveState, 0);
    form->presses().press(44, MainWindowCore::kLeftButton);
    form->presses().press(46, MainWindowCore::kRightButton);
    EXPECT_EQ(form->moveState, 1);
    EXPECT_EQ(form->selected, 44);
    EXPECT_EQ(form->superKind[46], power::None);
}

TEST_F(SuperChickensTest, APilotPressedOntoAChickenLosesItsPowerButNotTheStock) {
    put({44}, 6);
    put({47}, 2);
    form->presses().press(44, MainWindowCore::kRightButton);
    ASSERT_EQ(form->superKind[44], power::Pilot);
    // Pressing a chicken as the target is no flight: the selection drops, the power is lost and
    // the stock of one Pilot stays.
    form->presses().press(47, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->superKind[44], power::None);
    EXPECT_EQ(form->superStock[0], 1);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(6));
    EXPECT_EQ(form->board[47], 2);
}

TEST_F(SuperChickensTest, APilotFliesStraightOverEverythingAndPaysAtTheTargetPress) {
    put({0}, 6);
    put({1, 10}, 2);
    form->presses().press(0, MainWindowCore::kRightButton);
    // The Pilot is paid at this press, before it has moved.
    form->presses().press(88, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->superStock[0], 0);
    EXPECT_EQ(form->stockCounters[0].caption, "0");
    ticks(5);
    EXPECT_EQ(form->board[88], code::Empty);
    ticks(1);
    // The landing on 88 comes after the chickens on 1 and 10, which are in the way.
    EXPECT_EQ(form->board[88], 6) << "a flight is one cell: it lands at the sixth tick";
    EXPECT_EQ(form->cellPanels[88].picture, pictures::resting(6));
}

TEST_F(SuperChickensTest, AGhostAtTheEdgeBlastsOnlyTheNeighboursThatExist) {
    put({45}, 6);
    // 1, 10 and 11 are cell 0's only neighbours on rows of ten; 0 is a corner, so there are three,
    // not eight.
    put({1, 10, 11}, 2);
    put({9, 19, 20}, 3); // across the edge or two rows away: not neighbours
    form->presses().press(45, MainWindowCore::kRightButton);
    form->presses().press(45, MainWindowCore::kRightButton);
    ASSERT_EQ(form->superKind[45], power::Ghost);
    form->presses().press(0, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->superStock[1], 1) << "a Ghost pays when it lands";

    ticks(6);
    for (int cell : {0, 1, 10, 11})
        EXPECT_EQ(form->board[cell], code::RemovalPending) << cell;
    for (int cell : {9, 19, 20})
        EXPECT_EQ(form->board[cell], 3) << cell;
    EXPECT_EQ(form->superStock[1], 0);
    EXPECT_TRUE(form->removalTimer->enabled());
    EXPECT_FALSE(form->flashRunning()) << "the queue drops only after the removal";
    // 3 left: the survivors on 9, 19 and 20; the removal dance holds the queue's drop back.
    EXPECT_EQ(chickens(), 3);

    clock.advance(form->removalTimer->interval());
    for (int cell : {0, 1, 10, 11})
        EXPECT_NE(form->board[cell], code::RemovalPending) << cell;
    EXPECT_EQ(form->moveState, 0);
    EXPECT_TRUE(form->flashRunning());
    // 6 is the three survivors plus the three dropped once the removal ends.
    EXPECT_EQ(chickens(), 6) << "after a blast the next three drop";
    settle();
    // removalBusy clears once the drop has settled after the removal.
    EXPECT_EQ(form->removalBusy, 0);
}

TEST_F(SuperChickensTest, ANewGameWhileABlastsDropFlashesLeavesTheRemovalWorking) {
    ASSERT_NO_FATAL_FAILURE(landAGhostOnCell0());
    clock.advance(form->removalTimer->interval());
    ASSERT_TRUE(form->flashRunning()) << "the blast's drop is flashing";

    // The new game comes while the blast's drop still flashes; removalBusy must still clear, or
    // later removals would stop.
    form->newGame();
    settle();
    EXPECT_EQ(form->removalBusy, 0);

    // The next line still vanishes after its dance.
    clearBoard();
    form->stones = {66, 94, 7, 40, 79, -1};
    form->drawStones();
    put({60, 61, 62, 63}, 4);
    put({74}, 4);
    // 60 to 63 and the chicken moved from 74 to 64 make a line of five, which tests that removal
    // still works.
    move(74, 64);
    ticks(6);
    ASSERT_EQ(form->board[64], code::RemovalPending);
    clock.advance(form->removalTimer->interval());
    EXPECT_EQ(form->board[64], code::Empty);
    EXPECT_EQ(form->moveState, 0);
}

TEST_F(SuperChickensTest, AGhostMayLandOnAChickenButNeverOnItself) {
    put({45}, 6);
    put({47}, 2);
    form->presses().press(45, MainWindowCore::kRightButton);
    form->presses().press(45, MainWindowCore::kRightButton);
    // Pressing itself drops the selection, and with it the Ghost.
    form->presses().press(45, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 0) << "pressing itself drops the selection";
    EXPECT_EQ(form->superKind[45], power::None);

    form->presses().press(45, MainWindowCore::kRightButton);
    form->presses().press(45, MainWindowCore::kRightButton);
    form->presses().press(47, MainWindowCore::kLeftButton);
    // A Ghost may target a chicken, unlike a Pilot, so the flight to 47 starts with moveState 3.
    EXPECT_EQ(form->moveState, 3);
    EXPECT_EQ(form->movingKind, power::Ghost);
}

TEST_F(SuperChickensTest, ANewGameDuringABlastsDanceDropsNothingExtraOntoTheNewBoard) {
    ASSERT_NO_FATAL_FAILURE(landAGhostOnCell0());
    ASSERT_TRUE(form->removalTimer->enabled()) << "the blast dances";

    form->newGame();
    // The new game stops the dance and clears blastDone, so the blast's end and its drop never
    // run.
    EXPECT_FALSE(form->removalTimer->enabled());
    EXPECT_EQ(form->blastDone, 0);
    clock.advance(2 * form->removalTimer->interval());
    // Two removal intervals later only the new game's three chickens are on the board.
    EXPECT_EQ(chickens(), 3) << "only the new game's first drop";
    EXPECT_EQ(form->placedTotal, 3);
}

} // namespace
