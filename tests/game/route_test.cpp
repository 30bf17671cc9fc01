// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/path_order.h"
#include "game/route.h"
#include "support/game_fixture.h"

#include <algorithm>
#include <deque>
#include <random>

namespace {

// Wraps findRoute over the fixture's board and keeps the last result in `found`, so marked() reads
// the marks of the most recent search(); call search() first.
class RouteTest : public BoardFixture {
protected:
    Route found;

    // Searches from a resting chicken to `to` and returns the route found.
    std::vector<int> search(int from, int to, bool boxer = false) {
        // The route lists the cells after `from` up to and including `to` (0 to 2 gives 10, 11,
        // 12, 2); an empty vector means no route was found.
        found = findRoute(board, from, to, boxer);
        return std::vector<int>(found.begin(), found.end());
    }
    // Only the first markedCount entries of found.marked belong to the search; the rest of the
    // array is not read.
    std::vector<int> marked() const {
        return std::vector<int>(found.marked.begin(), found.marked.begin() + found.markedCount);
    }
};

// Four reads at start, start + step, start + 2 * step and start + 3 * step give the order in which
// neighbours are tried. The larger offset leads and a tie goes sideways: 44 to 85 is one column
// right and four rows down, so down comes first.
TEST(DirectionOrder, FollowsWhereTheTargetLies) {
    struct Case {
        int from, target;
        std::array<int16_t, 4> steps;
    };
    const Case cases[] = {
        {44, 47, {1, 10, -1, -10}},          // right
        {44, 46, {1, 10, -1, -10}},          // right and down a little less
        {44, 44 + 2 + 20, {1, 10, -1, -10}}, // equal: sideways wins
        {44, 41, {-1, 10, 1, -10}},          // left
        {44, 84, {10, -1, -10, 1}},          // straight down counts as the right-hand side
        {44, 85, {10, -1, -10, 1}},          // below, to the right: left before right
        {44, 83, {10, 1, -10, -1}},          // below, to the left
        {44, 5, {-10, 1, 10, -1}},           // above, to the right
        {44, 3, {-10, -1, 10, 1}},           // above, to the left
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target);
        const DirectionOrder order = directionOrder(c.from, c.target);
        std::array<int16_t, 4> steps{};
        for (int i = 0; i < 4; ++i)
            steps[i] = kDirectionSteps[order.start + i * order.step];
        EXPECT_EQ(steps, c.steps);
    }
}

// Cells number row * 10 + column. The third case needs 12 steps at best, six up and six left, yet
// the route takes 38, because the search goes depth first in its direction order.
TEST_F(RouteTest, TheWorkedRoutesComeOutExactly) {
    put({0, 1}, 3);
    EXPECT_EQ(search(0, 2), (std::vector<int>{10, 11, 12, 2}));

    clear();
    put({0}, 3);
    EXPECT_EQ(search(0, 31), (std::vector<int>{10, 20, 21, 31}));

    clear();
    put({96, 16, 40, 48, 99}, 4);
    EXPECT_EQ(search(96, 30),
              (std::vector<int>{95, 85, 84, 74, 73, 63, 62, 52, 51, 41, 42, 43, 53, 54, 64, 65, 75, 76, 86,
                                87, 97, 98, 88, 89, 79, 78, 77, 67, 66, 56, 55, 45, 44, 34, 33, 32, 31, 30}))
        << "the search winds; it does not look for the shortest way";
}

// With boxer set, every cell is passable, the stone at 35 too, so nothing is backed out of. The
// order is taken anew at each cell: at 3 the target is four columns right and five rows down, so
// the route goes down to 13; at 13 it is four and four, a tie, so it goes sideways to 14.
TEST_F(RouteTest, ABoxerClimbsStraightOverEverything) {
    fillWithoutLines();
    put({35}, code::Stone);
    const std::vector<int> expected{1, 2, 3, 13, 14, 24, 25, 35, 36, 46, 47, 57};
    EXPECT_EQ(search(0, 57, true), expected);
    EXPECT_EQ(marked(), expected) << "the chickens and the stone on the way are marked, nothing else";
}

// The only neighbours of 0, which are 1 and 10, are taken, so even 2 and 11, two steps away,
// cannot be reached. A failed search leaves found false and marks nothing.
TEST_F(RouteTest, ABoxedInChickenFindsNothingAndMarksNothing) {
    put({0, 1, 10}, 2);
    for (int to : {2, 11, 55, 99}) {
        EXPECT_TRUE(search(0, to).empty()) << to;
        EXPECT_FALSE(found.found);
        EXPECT_EQ(found.markedCount, 0);
    }
}

// 34 holds a chicken, yet it is still the whole route. marked() holds only the target each time,
// so nothing from the first search carries into the second.
TEST_F(RouteTest, ANeighbouringTargetIsTheWholeRouteWhateverItHolds) {
    fillWithoutLines(45);
    board[44] = code::Empty;
    // The press decides what may be a target; the search goes there regardless.
    EXPECT_EQ(search(44, 45), std::vector<int>{45});
    EXPECT_EQ(marked(), std::vector<int>{45});
    EXPECT_EQ(search(44, 34), std::vector<int>{34});
    EXPECT_EQ(marked(), std::vector<int>{34});
}

TEST_F(RouteTest, ADeadEndIsMarkedButNotPartOfTheRoute) {
    // From 0 toward 2 the search goes down to 10, then right into 11, which
    // leads nowhere (12, 21 and 1 are taken); it backs out and goes on from 10.
    put({0, 1, 12, 21}, 6);
    // The copy is compared at the end, which checks that findRoute keeps its marks in the Route
    // and does not write them onto the board.
    const Board before = board;
    const std::vector<int> route = search(0, 2);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), 10);
    EXPECT_EQ(route.back(), 2);
    EXPECT_EQ(std::count(route.begin(), route.end(), 11), 0);
    const std::vector<int> marks = marked();
    // 11 was entered and then left, so it counts among the marks without being on the route.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 11), 1) << "the dead end is marked once";
    for (int cell : route)
        EXPECT_EQ(std::count(marks.begin(), marks.end(), cell), 1) << cell;
    EXPECT_EQ(std::count(marks.begin(), marks.end(), 0), 0) << "the start cell is never marked";
    EXPECT_EQ(board, before) << "the board searched is left as it was";
}

// Any route found is a real walk over empty cells, and one is found exactly
// when the target can be reached.
TEST_F(RouteTest, OnRandomBoardsARouteIsFoundExactlyWhenOneExists) {
    // The fixed seed makes each round repeat the same board. Density cycles from 0.0 to 0.7, and
    // occupied cells take codes 0 to 8.
    std::mt19937 gen(7);
    for (int round = 0; round < 400; ++round) {
        clear();
        const double density = (round % 8) / 10.0;
        std::bernoulli_distribution occupied(density);
        for (int cell = 0; cell < kCells; ++cell)
            board[cell] = occupied(gen) ? static_cast<int16_t>(gen() % 9) : code::Empty;
        const int from = static_cast<int>(gen() % kCells);
        int to = static_cast<int>(gen() % kCells);
        if (to == from)
            continue;
        board[from] = 1;
        board[to] = code::Empty;

        // Reachability the plain way, through empty cells.
        std::array<bool, kCells> seen{};
        std::deque<int> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (int step : {1, -1, 10, -10}) {
                const int next = cell + step;
                // A sideways step that changes row, such as 19 to 20, wraps around the board and
                // is not a neighbour.
                if (next < 0 || next >= kCells || ((step == 1 || step == -1) && next / 10 != cell / 10) || seen[next])
                    continue;
                if (next == to || board[next] == code::Empty) {
                    seen[next] = true;
                    queue.push_back(next);
                }
            }
        }

        SCOPED_TRACE(testing::Message() << "round " << round << ", " << from << " -> " << to);
        const std::vector<int> route = search(from, to);
        // A route must exist exactly when the breadth-first pass reached `to`. Each cell must then
        // be one row away, or one column away within the same row, and must be empty unless it is
        // the target.
        ASSERT_EQ(!route.empty(), seen[to]);
        int previous = from;
        for (int cell : route) {
            const int distance = std::abs(cell - previous);
            ASSERT_TRUE(distance == 10 || (distance == 1 && cell / 10 == previous / 10)) << cell;
            ASSERT_TRUE(cell == to || board[cell] == code::Empty) << cell;
            previous = cell;
        }
        EXPECT_LT(route.size(), 100u);
    }
}

// findPath applies the search to the game: marks on the board, the route in
// `path`, the flag set.
class FindPathTest : public LoadedGameFixture {
protected:
    // Depth and the found flag are zeroed before each call, so the checks see only the result of
    // this search.
    void searchFrom(int from, int to) {
        form->selected = static_cast<int16_t>(from);
        form->target = static_cast<int16_t>(to);
        form->pathDepth = 0;
        form->pathFound = 0;
        form->findPath(static_cast<int16_t>(from), -1);
    }
};

// The same search run through findRoute on the board as it was before gives the expected result.
// path must start with the route in order, and the board must carry exactly the route's marks,
// sorted because the board is read cell by cell. The start must keep its code 6 and pathDepth must
// be back at 0.
TEST_F(FindPathTest, LeavesItsMarksTheRouteAndTheFlag) {
    put({0, 1, 12, 21}, 6);
    const Board before = form->board;
    searchFrom(0, 2);
    EXPECT_EQ(form->pathFound, kTrue);
    EXPECT_EQ(form->pathDepth, 0);
    const Route route = findRoute(before, 0, 2, false);
    ASSERT_TRUE(route.found);
    for (int i = 0; i < route.length; ++i)
        EXPECT_EQ(form->path[i], route.cells[i]) << i;
    std::vector<int> expectedMarks(route.marked.begin(), route.marked.begin() + route.markedCount);
    std::sort(expectedMarks.begin(), expectedMarks.end());
    EXPECT_EQ(cellsWithCode(code::SearchMark), expectedMarks);
    EXPECT_EQ(form->board[0], 6);
    EXPECT_EQ(form->board[kCarrier], 0) << "the carrier entry is not a board cell";
}

// With superKind[0] set to Boxer, findPath produces the same staircase of marks as findRoute with
// boxer true. The second part runs on a cleared board.
TEST_F(FindPathTest, ABoxerSelectedClimbsOverAndABoxedInChickenLeavesTheFlagDown) {
    fillWithoutLines();
    form->superKind[0] = power::Boxer;
    searchFrom(0, 57);
    EXPECT_EQ(form->pathFound, kTrue);
    EXPECT_EQ(cellsWithCode(code::SearchMark), (std::vector<int>{1, 2, 3, 13, 14, 24, 25, 35, 36, 46, 47, 57}));

    clearBoard();
    put({0, 1, 10}, 2);
    searchFrom(0, 55);
    EXPECT_EQ(form->pathFound, 0);
    EXPECT_TRUE(cellsWithCode(code::SearchMark).empty());
}

} // namespace
