// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/line_scan.h"
#include "support/game_fixture.h"

#include <algorithm>

namespace {

class LineCheckTest : public LoadedGameFixture {
protected:
    // Lands a chicken of `colour` on `cell` and checks, as the end of a walk does.
    void land(int cell, int16_t colour) {
        form->board[cell] = colour;
        form->target = static_cast<int16_t>(cell);
        form->moveState = move_state::Moving;
        // checkLines is told whether the walk timer is running, as it is at the end of a walk.
        form->checkLines(form->walkRunning());
    }
};

// The pure scan: which cells a landing takes, with their dance pictures and points.
class LinesTest : public BoardFixture {
protected:
    // Holds the result of the last scan: the marked cells with their pictures, plus the count of
    // lines and their points.
    lines::Found found;

    // Lands `colour` on `cell` and returns the cells found, in order, without repeats.
    std::vector<int> land(int cell, int16_t colour) {
        board[cell] = colour;
        // check scans the lines through the cell against the board and leaves the board as it was.
        found = lines::check(board, cell);
        return cells();
    }
    std::vector<int> blast(int cell) {
        found = lines::blast(board, cell);
        return cells();
    }
    std::vector<int> cells() const {
        std::vector<int> list;
        for (const lines::Mark &mark : found)
            list.push_back(mark.cell);
        std::sort(list.begin(), list.end());
        // The list is sorted and made unique because a cell on two lines, such as a shared target,
        // is marked once per line.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }
    int16_t pictureOf(int cell) const {
        for (const lines::Mark &mark : found) {
            if (mark.cell == cell)
                return mark.picture;
        }
        // Empty stands for a cell the scan did not mark.
        return code::Empty;
    }
};

TEST_F(LinesTest, ARowAndAColumnBothSeeTheTarget) {
    put({50, 51, 53, 54}, 1);
    put({12, 22, 32, 42}, 1);
    // Cell 52 lies in row 50 to 54 and in column 12 to 52, so one landing makes two lines of five,
    // worth 10 points each.
    EXPECT_EQ(land(52, 1), (std::vector<int>{12, 22, 32, 42, 50, 51, 52, 53, 54}));
    EXPECT_EQ(found.lines, 2);
    EXPECT_EQ(found.points, 20);
    EXPECT_EQ(lines::withLineBonus(found.points, found.lines), 30);
    EXPECT_EQ(board[52], 1) << "the board scanned is left as it was";
}

TEST_F(LinesTest, FourLinesAtOnceBringTwoAndAHalfTimesTheirPoints) {
    // Row 40 to 44, column 4 to 44 and the two diagonals 0 to 44 and 8 to 44 all meet at 44: four
    // lines of five share it, giving 4 × 4 + 1 = 17 cells.
    put({40, 41, 42, 43}, 2);
    put({4, 14, 24, 34}, 2);
    put({0, 11, 22, 33}, 2);
    put({8, 17, 26, 35}, 2);
    EXPECT_EQ(land(44, 2).size(), 17u);
    EXPECT_EQ(found.lines, 4);
    // Four lines of 10 points make 40, and two and a half times that is 100.
    EXPECT_EQ(lines::withLineBonus(found.points, found.lines), 40 + 60);
    EXPECT_EQ(lines::withLineBonus(15, 1), 15) << "one line has no bonus";
}

TEST_F(LinesTest, AJokerTargetTakesTheFirstColourInOrder) {
    put({30, 31, 32, 33}, 2);
    put({35, 36, 37, 38}, 5);
    // The Joker could join either run of four; it joins the 2s on its left, the first colour in
    // scan order, and the 5s on the right stay.
    EXPECT_EQ(land(34, code::Joker), (std::vector<int>{30, 31, 32, 33, 34}));
    EXPECT_EQ(pictureOf(34), code::Joker) << "the Joker dances as a Joker";
    EXPECT_EQ(pictureOf(30), 2);
    EXPECT_EQ(found.points, 10);
}

TEST_F(LinesTest, FiveJokersMakeALine) {
    put({60, 61, 62, 63}, code::Joker);
    EXPECT_EQ(land(64, code::Joker), (std::vector<int>{60, 61, 62, 63, 64}));
    EXPECT_EQ(found.points, 10);
}

TEST_F(LinesTest, JokersInsideARunCount) {
    put({7, 17, 37, 47}, 4);
    put({27}, code::Joker);
    // The Joker at 27 fills the gap in column 7, so cells 7 to 57 make a line of six.
    EXPECT_EQ(land(57, 4), (std::vector<int>{7, 17, 27, 37, 47, 57}));
    EXPECT_EQ(found.points, 15) << "a line of six";
}

TEST_F(LinesTest, NothingButChickensMakesALine) {
    put({20, 21, 22, 23}, 7);
    put({24}, 1);
    EXPECT_TRUE(land(25, 7).empty()) << "four of a colour, a gap, then the target";
    put({40, 41, 42, 43}, code::Footprint);
    EXPECT_TRUE(land(44, code::Footprint).empty()) << "marks make no line";
    EXPECT_EQ(found.lines, 0);
    EXPECT_EQ(found.points, 0);
}

TEST_F(LinesTest, AGhostBlastsItselfAndTheChickensAroundButNoStoneOrMark) {
    put({33, 35, 44}, 2);
    put({43}, code::Stone);
    put({24}, code::Footprint);
    put({34}, 5);
    // Of the eight neighbours of 34, only the chickens at 33, 35 and 44 go with it; the stone at
    // 43, the footprint at 24 and the empty cells stay.
    EXPECT_EQ(blast(34), (std::vector<int>{33, 34, 35, 44}));
    EXPECT_EQ(pictureOf(34), power::Ghost) << "the Ghost's own blast picture";
    EXPECT_EQ(pictureOf(44), 2);
    EXPECT_EQ(found.lines, 1);
    EXPECT_EQ(found.points, 0) << "a blast scores nothing";
}

TEST_F(LinesTest, AGhostInACornerStaysOnTheBoard) {
    put({1, 10, 11, 9, 19}, 3);
    // Corner 0 has only three neighbours: 1, 10 and 11. Cells 9 and 19 carry the same colour to
    // show that cells at the far end of the rows are not taken.
    EXPECT_EQ(blast(0), (std::vector<int>{0, 1, 10, 11})) << "one column left of cell 10 is not cell 9";
}

TEST(LineScan, TheFourLinesRunInTheirScanOrder) {
    // Turns the cells of one line into a vector so they can be compared.
    auto cells = [](int direction, int cell) {
        const lines::Cells line = lines::through(direction, cell);
        return std::vector<int>(line.begin(), line.end());
    };
    // Direction 0 is the row, 1 the column, 2 the diagonal stepping 11 (down and right) and 3 the
    // one stepping 9 (down and left); each lists its whole line from its lowest cell, whatever
    // cell it is given.
    EXPECT_EQ(cells(0, 47), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(cells(1, 47), (std::vector<int>{7, 17, 27, 37, 47, 57, 67, 77, 87, 97}));
    // Cell 47 sits in row 4, column 7, so its 11-step diagonal runs from row 0, column 3 to row 6,
    // column 9: seven cells.
    EXPECT_EQ(cells(2, 47), (std::vector<int>{3, 14, 25, 36, 47, 58, 69}));
    EXPECT_EQ(cells(3, 47), (std::vector<int>{29, 38, 47, 56, 65, 74, 83, 92}));
    EXPECT_EQ(cells(2, 0), (std::vector<int>{0, 11, 22, 33, 44, 55, 66, 77, 88, 99}));
    EXPECT_EQ(cells(3, 9), (std::vector<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
    // Where a diagonal is one cell long, only that cell comes back.
    EXPECT_EQ(cells(2, 90), std::vector<int>{90});
    EXPECT_EQ(cells(3, 99), std::vector<int>{99});
    EXPECT_EQ(cells(2, 81), (std::vector<int>{70, 81, 92}));
}

TEST(LineScan, PointsByLength) {
    const int32_t expected[] = {10, 15, 20, 30, 40, 50};
    // Five cells score 10, six score 15 and seven score 20; from eight on each extra cell adds 10,
    // up to 50 for ten.
    for (int length = 5; length <= 10; ++length)
        EXPECT_EQ(lines::points(length), expected[length - 5]) << length;
}

TEST_F(LineCheckTest, FourPlusTheMovedOneScoreTenAndWaitForTheCaptionToBank) {
    put({40, 41, 42, 43}, 3);
    // Four 3s and the landed 3 make a line of five.
    land(44, 3);
    EXPECT_EQ(cellsWithCode(code::RemovalPending), (std::vector<int>{40, 41, 42, 43, 44}));
    for (int cell : {40, 41, 42, 43, 44}) {
        EXPECT_EQ(form->cellPanels[cell].picture, pictures::walking(3)) << cell;
        EXPECT_EQ(form->cellPanels[cell].frames(), pictures::walking(3).frames);
        EXPECT_TRUE(form->cellPanels[cell].animated);
    }
    EXPECT_EQ(form->bonusLabel.caption, "+ 10");
    EXPECT_EQ(form->pendingPoints, 10);
    EXPECT_EQ(form->score, 0) << "banked only when the caption effect ends or at the next scoring";
    EXPECT_EQ(form->streak, 1);
    EXPECT_EQ(form->bonusLabel.captionEffect, 2);
    EXPECT_TRUE(form->bonusEffectTimer->enabled());
    EXPECT_TRUE(form->removalTimer->enabled()) << "the removal timer";
    EXPECT_EQ(form->moveState, 3) << "the removal, not the check, ends the move";
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{120});
    EXPECT_EQ(form->boardCount[3], 0) << "the statistics no longer count the line";

    // Next turn (the removal has emptied the cells): a line of six.
    clearBoard();
    // The removal timer is stopped as if its run were done, so the second landing starts from a
    // quiet board.
    form->removalTimer->setEnabled(false);
    put({70, 71, 72, 74, 75}, 6);
    land(73, 6);
    // The new scoring first banks the 10 still pending; then a line of six worth 15 is multiplied
    // by the streak, now 2, giving 30 pending, shown as 2 x 15.
    EXPECT_EQ(form->score, 10);
    EXPECT_EQ(form->scoreLabel.caption, "10");
    EXPECT_EQ(form->pendingPoints, 30);
    EXPECT_EQ(form->bonusLabel.caption, "2 x 15");
    EXPECT_EQ(form->streak, 2);
}

TEST_F(LineCheckTest, NoSoundWithSoundEffectsOff) {
    form->soundOn = 0;
    put({40, 41, 42, 43}, 3);
    land(44, 3);
    EXPECT_EQ(form->pendingPoints, 10);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(LineCheckTest, ARowAndAColumnTogetherScoreThirty) {
    put({50, 51, 53, 54}, 1);
    put({12, 22, 32, 42}, 1);
    land(52, 1);
    EXPECT_EQ(cellsWithCode(code::RemovalPending), (std::vector<int>{12, 22, 32, 42, 50, 51, 52, 53, 54}))
        << "the column sees the target as it was, though the row marked it already";
    EXPECT_EQ(form->pendingPoints, 30);
    EXPECT_EQ(form->bonusLabel.caption, "+ 30");
}

TEST_F(LineCheckTest, ARunOfOtherCellsDoesNotCount) {
    // Four of a colour, a gap, then the target: nothing.
    put({20, 21, 22, 23}, 7);
    put({24}, 1);
    // Pending points and streak are set beforehand to show which of them a miss changes.
    form->pendingPoints = 25;
    form->streak = 3;
    land(25, 7);
    EXPECT_TRUE(cellsWithCode(code::RemovalPending).empty());
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->streak, 0);
    EXPECT_EQ(form->pendingPoints, 25) << "a check that finds nothing leaves the pending points";
    EXPECT_FALSE(form->removalTimer->enabled());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(LineCheckTest, AGhostBlastsTheChickensAroundItButNotAStone) {
    put({33, 35, 44}, 2);
    put({43}, code::Stone);
    form->stones[0] = 43;
    put({24}, code::Footprint);
    form->streak = 4;
    // A Ghost as the moving kind makes the check blast the neighbours of 34 instead of looking for
    // lines.
    form->movingKind = power::Ghost;
    land(34, 5);
    EXPECT_EQ(cellsWithCode(code::RemovalPending), (std::vector<int>{33, 34, 35, 44}));
    // The landed cell shows the Ghost's blast picture, while the chickens around it dance in their
    // own colours.
    EXPECT_EQ(form->cellPanels[34].picture, pictures::walking(20));
    EXPECT_EQ(form->cellPanels[34].frames(), pictures::walking(20).frames);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::walking(2));
    EXPECT_EQ(form->board[43], code::Stone);
    EXPECT_EQ(form->board[24], code::Footprint);
    // Stock entry 1 and its counter read 0 after the blast, and movingKind is cleared.
    EXPECT_EQ(form->superStock[1], 0);
    EXPECT_EQ(form->stockCounters[1].caption, "0");
    EXPECT_EQ(form->blastDone, 1);
    EXPECT_EQ(form->movingKind, 0);
    EXPECT_EQ(form->streak, 0) << "a blast scores nothing and ends the streak";
    EXPECT_EQ(form->pendingPoints, 0);
    EXPECT_TRUE(form->removalTimer->enabled());
}

TEST_F(LineCheckTest, ALongStreakDoesNotWrapThePendingPoints) {
    form->streak = 3000;
    form->pendingPoints = 0;
    put({40, 41, 42, 43, 45, 46, 47, 48, 49}, 0);
    // The streak rises to 3001 and a line of ten is worth 50: 3001 × 50 = 150050 points pending,
    // more than 32767, so the pending points are not held in 16 bits.
    land(44, 0);
    EXPECT_EQ(form->bonusLabel.caption, "3001 x 50");
    EXPECT_EQ(form->pendingPoints, 3001 * 50);
    EXPECT_GT(form->pendingPoints, 32767);

    form->streak = 32767;
    form->score = 0;
    clearBoard();
    put({40, 41, 42, 43}, 0);
    // This landing first banks the 150050, then scores a line of five at 10 times 32768. That
    // multiplier is one more than the stored streak, which stays at 32767, the top of a signed
    // 16-bit range.
    land(44, 0);
    EXPECT_EQ(form->score, 3001 * 50);
    EXPECT_EQ(form->pendingPoints, 32768 * 10);
    EXPECT_EQ(form->streak, 32767) << "the streak stops at its top instead of turning negative";
}

} // namespace
