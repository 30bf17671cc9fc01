// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

// Fixture for the drop tests: it fixes the queue and zeroes the placement counters, so each test
// counts only the chickens it drops itself.
class DropTest : public LoadedGameFixture {
protected:
    void SetUp() override {
        LoadedGameFixture::SetUp();
        // The three colours are dropped in queue order; the checks below expect 7 first, then 8,
        // then 6.
        form->nextColours = {7, 8, 6, 0};
        // Only entries 0 to lastNext drop, so 2 lets all three fall; the crowding test shows the
        // drop lowering it as the board fills.
        form->lastNext = 2;
        form->placedTotal = 0;
        form->placedCount.fill(0);
        form->cleanLevel = 100; // no clean time in the way of the drops
    }

    // Leaves exactly `free` empty cells (the last ones) and chickens everywhere else.
    void crowd(int free) {
        fillWithoutLines();
        // Every cell is first filled without a line, then the tail is emptied: with free = 24 and
        // 100 cells, cells 76 to 99 end up empty.
        for (int cell = kCells - free; cell < kCells; ++cell)
            form->board[cell] = code::Empty;
    }

    int ticksUntilSettled() {
        const int64_t start = clock.now();
        settle();
        // Elapsed clock time divided by the walk timer's interval gives the wait in walk ticks;
        // integer division drops any part tick.
        return static_cast<int>((clock.now() - start) / form->walkTimer->interval());
    }
};

TEST_F(DropTest, EachChickenTakesTheFreeCellAtFixOfRndTimesTheCount) {
    // Each draw is multiplied by the number of free cells and truncated: 0.0 × 100 = 0, 0.5 × 99 =
    // 49.5 → 49, and 0.999 × 98 = 97.9 → 97.
    random.script({0.0, 0.5, 0.999});
    form->drop().dropNextThree();
    // 100 free: cell 0; then 99 free (1..99): position 49 is cell 50; then 98 free: the last, 99.
    EXPECT_EQ(form->board[0], 7);
    EXPECT_EQ(form->board[50], 8);
    EXPECT_EQ(form->board[99], 6);
    EXPECT_EQ(form->target, 99) << "the check of each chicken looks at its cell";
    EXPECT_EQ(form->placedCount[7], 1);
    EXPECT_EQ(form->placedCount[8], 1);
    // placedTotal and onBoard each grow by one per chicken, so by three here.
    EXPECT_EQ(form->placedTotal, 3);
    EXPECT_EQ(form->onBoard, 3);
    for (int cell : {0, 50, 99}) {
        // A fresh chicken shows its two-frame flashing picture until its flash ends.
        EXPECT_EQ(form->cellPanels[cell].picture, pictures::flashing(form->board[cell])) << cell;
        EXPECT_EQ(form->cellPanels[cell].frames(), 2);
        EXPECT_TRUE(form->cellPanels[cell].animated);
    }
}

TEST_F(DropTest, ANewLevelCallsACleanTimeInsteadOfDropping) {
    // With cleanLevel at 0 and a score of 500, this drop meets a level not yet cleaned, so it
    // starts clean time and drops nothing.
    form->cleanLevel = 0;
    form->score = 500;
    bool continued = false;
    // The continuation runs before the drop returns, since no flash is started that could call it
    // later.
    form->drop().dropNextThree([&] { continued = true; });
    EXPECT_TRUE(continued) << "the caller draws its queue at once";
    EXPECT_EQ(form->cleanTime, kTrue);
    EXPECT_EQ(form->placedTotal, 0);
    EXPECT_TRUE(cellsWithCode(7).empty());
    EXPECT_FALSE(form->flashRunning());

    // The second drop finds the level already recorded and places all three chickens.
    form->drop().dropNextThree();
    EXPECT_EQ(form->placedTotal, 3) << "the same level does not call another";
}

TEST_F(DropTest, MarksAreFreeAndStonesNeverAre) {
    fillWithoutLines();
    put({10}, code::SearchMark);
    put({20}, code::Footprint);
    put({30}, code::RemovalPending);
    put({40}, code::Empty);
    put({50}, code::SearchMark); // a stone cell a Boxer's route has marked
    // Listing 50 among the stones keeps it out of the free cells, even though its board code is a
    // search mark.
    form->stones[0] = 50;
    form->superKind[12] = power::Ghost;
    // Free, in order: 10, 20, 30, 40.
    random.script({0.74, 0.99, 0.0});
    form->drop().dropNextThree();
    EXPECT_EQ(form->board[30], 7) << "a cell waiting for its removal takes a chicken";
    EXPECT_EQ(form->board[40], 8);
    EXPECT_EQ(form->board[10], 6);
    EXPECT_EQ(form->board[20], code::Footprint);
    EXPECT_EQ(form->board[50], code::Empty) << "the sweep clears search marks";
    EXPECT_EQ(form->superKind[12], power::None) << "powers not used are withdrawn";
    // After the flash the board is checked for space; the footprint at 20 still counts as room, so
    // the game goes on.
    settle();
    EXPECT_EQ(form->gameOver, 0) << "the footprint is still free";
}

TEST_F(DropTest, ChickensFlashForSevenTicksThenSettle) {
    bool continued = false;
    random.script({0.0, 0.0, 0.0});
    form->drop().dropNextThree([&] { continued = true; });
    EXPECT_EQ(form->tick, 0);
    EXPECT_TRUE(form->walkTimer->enabled());
    // The tests count a walk tick as 100 ms: after six ticks the continuation has not run and the
    // chickens still flash.
    clock.advance(6 * 100);
    EXPECT_FALSE(continued);
    EXPECT_TRUE(form->cellPanels[1].animated);
    // The seventh tick ends the flash, calls the continuation and gives each cell its one-frame
    // resting picture.
    clock.advance(100);
    EXPECT_TRUE(continued);
    for (int cell : {0, 1, 2}) {
        EXPECT_EQ(form->cellPanels[cell].picture, pictures::resting(form->board[cell])) << cell;
        EXPECT_EQ(form->cellPanels[cell].frames(), 1);
        EXPECT_FALSE(form->cellPanels[cell].animated);
    }
    EXPECT_FALSE(form->flashRunning());
    EXPECT_FALSE(form->walkTimer->enabled()) << "nothing left for the walk clock to pace";
}

TEST_F(DropTest, AChickenTakenByALineDoesNotSettle) {
    put({1, 2, 3, 4}, 7);
    // One draw of 0.0 with lastNext 0 drops a single 7 on cell 0, the first free cell, completing
    // cells 0 to 4 with the four 7s put there.
    random.script({0.0});
    form->lastNext = 0;
    form->drop().dropNextThree();
    ASSERT_EQ(form->board[0], code::RemovalPending);
    // The removal empties the line before the flash ends.
    for (int cell : {0, 1, 2, 3, 4}) {
        form->board[cell] = code::Empty;
        form->cellPanels[cell].clear();
    }
    // When the flash ends, cell 0 no longer holds its chicken, so its panel gets no resting
    // picture and stays cleared.
    settle();
    EXPECT_TRUE(form->cellPanels[0].picture.isNull());
}

TEST_F(DropTest, TheDropOfAWalksArrivalFlashesForTheSevenTicksAfterIt) {
    // A step to the neighbouring cell lands at the sixth tick and drops there.
    put({0}, 1);
    form->presses().press(0, MainWindowCore::kLeftButton);
    form->presses().press(1, MainWindowCore::kLeftButton);
    // The walk to the neighbouring cell ends by dropping the queue; the clock runs until that
    // flash starts, and that moment is taken as the landing.
    ASSERT_TRUE(clock.runUntil([this] { return form->flashRunning(); }, 10'000));
    const int64_t landed = clock.now();
    const std::vector<int> dropped = cellsWithCode(7);
    // Only one queue colour is 7, so exactly one dropped cell carries it.
    ASSERT_EQ(dropped.size(), 1u);
    clock.advance(6 * 100);
    EXPECT_EQ(form->cellPanels[dropped[0]].picture, pictures::flashing(7)) << "six ticks after the landing";
    clock.advance(100);
    EXPECT_EQ(form->cellPanels[dropped[0]].picture, pictures::resting(7)) << "settled at the seventh";
    // The flash lasts seven ticks of 100 ms, counted from the landing rather than from the start
    // of the walk.
    EXPECT_EQ(clock.now() - landed, 7 * 100);
}

TEST_F(DropTest, OverlappingFlashesEachCountTheirOwnTicks) {
    std::vector<std::pair<char, int64_t>> finished;
    // Both continuations report their end time against this one start.
    const int64_t start = clock.now();
    form->drop().dropNextThree([&] { finished.emplace_back('a', clock.now() - start); });
    clock.advance(300);
    form->drop().dropNextThree([&] { finished.emplace_back('b', clock.now() - start); });
    EXPECT_EQ(form->tick, 0);
    clock.advance(1000);
    // Drop a starts at 0 and ends at 7 × 100 = 700; drop b starts at 300 and ends at 300 + 700 =
    // 1000, so the second flash neither restarts nor shares the first one's count.
    EXPECT_EQ(finished, (std::vector<std::pair<char, int64_t>>{{'a', 700}, {'b', 1000}}));
}

TEST_F(DropTest, ANewGameDropsTheFlashesOfTheOldBoard) {
    bool oldContinued = false;
    form->drop().dropNextThree([&] { oldContinued = true; });
    // The new game discards the pending flash, so its continuation is never called; onBoard 3
    // comes from the new game's own first drop.
    form->newGame();
    settle();
    EXPECT_FALSE(oldContinued);
    EXPECT_EQ(form->onBoard, 3);
    for (int cell = 0; cell < kCells; ++cell) {
        if (isChicken(form->board[cell])) {
            EXPECT_FALSE(form->cellPanels[cell].animated) << "the new game's chickens settled";
        }
    }
}

TEST_F(DropTest, CrowdingDecidesHowManyDropNext) {
    struct Case {
        int chickensBefore;
        int16_t lastNext;
        bool showsSecond, showsThird;
    };
    // In the table, 76 chickens before the drop leave lastNext at 2; 77 to 83 lower it to 1 and
    // hide the third queue panel; 84 lowers it to 0 and shows only the first.
    for (const Case &c :
         {Case{76, 2, true, true}, Case{77, 1, true, false}, Case{83, 1, true, false}, Case{84, 0, false, false}}) {
        SCOPED_TRACE(c.chickensBefore);
        clearBoard();
        // Emptying kCells - chickensBefore cells leaves chickensBefore chickens on the board.
        crowd(kCells - c.chickensBefore);
        // lastNext is reset each round, since the previous round's drop may have lowered it.
        form->lastNext = 2;
        form->drop().dropNextThree();
        EXPECT_EQ(form->onBoard, c.chickensBefore + 3);
        EXPECT_EQ(form->lastNext, c.lastNext);
        EXPECT_TRUE(form->queuePanels[0].visible);
        EXPECT_EQ(form->queuePanels[1].visible, c.showsSecond);
        EXPECT_EQ(form->queuePanels[2].visible, c.showsThird);
        // Each flash is allowed to end before the board is cleared for the next round.
        settle();
    }
    // Only lastNext + 1 chickens drop.
    const int32_t before = form->placedTotal;
    // The last round left lastNext at 0.
    form->drop().dropNextThree();
    EXPECT_EQ(form->placedTotal, before + 1);
}

TEST_F(DropTest, SuperChickensAreAwardedEverySoManyChickens) {
    struct Case {
        int32_t score;
        int32_t placedBefore;
        std::array<int16_t, 4> stock;
    };
    // At score 0 the awards fall on chickens 55, 99 and 122 for stock entries 0, 1 and 2, and 110
    // is twice 55. At 2000 points they move to 75, 119 and 142, and at 4000 the first moves to 95:
    // twenty chickens later per 2000 points in these cases.
    const Case cases[] = {
        {0, 54, {2, 1, 1, 0}},     {0, 98, {1, 2, 1, 0}},    {0, 121, {1, 1, 2, 0}},   {1999, 109, {2, 1, 1, 0}},
        {0, 55, {1, 1, 1, 0}},     {2000, 54, {1, 1, 1, 0}}, {2000, 74, {2, 1, 1, 0}}, {2000, 118, {1, 2, 1, 0}},
        {2000, 141, {1, 1, 2, 0}}, {4000, 94, {2, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        // With lastNext 0 a single chicken drops, numbered placedBefore + 1.
        SCOPED_TRACE(testing::Message() << "score " << c.score << ", chicken " << c.placedBefore + 1);
        clearBoard();
        // Stock and counters are reset so that each round shows only its own award.
        form->superStock = {1, 1, 1, 0};
        for (Panel &caption : form->stockCounters)
            caption.caption = QStringLiteral("1");
        form->score = c.score;
        form->placedTotal = c.placedBefore;
        form->lastNext = 0;
        form->drop().dropNextThree();
        EXPECT_EQ(form->superStock, c.stock);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->stockCounters[i].caption, QString::number(c.stock[i]));
        settle();
    }
}

TEST_F(DropTest, AllThreeAwardsCanComeWithOneChicken) {
    form->superStock = {0, 0, 0, 0};
    // The next chicken's number is 55 × 99 × 122, a multiple of all three intervals at score 0, so
    // one drop earns all three awards.
    form->placedTotal = 55 * 99 * 122 - 1;
    form->lastNext = 0;
    form->drop().dropNextThree();
    EXPECT_EQ(form->superStock, (std::array<int16_t, 4>{1, 1, 1, 0}));
}

} // namespace
