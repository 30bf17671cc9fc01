#include "game/path_order.h"
#include "rules_fixture.h"

#include <algorithm>
#include <deque>
#include <random>

namespace {

class PathSearchTest : public RulesFixture {
protected:
    // Runs the search as the press does and returns the chain it found.
    std::vector<int> search(int from, int to) {
        form->selected = static_cast<int16_t>(from);
        form->target = static_cast<int16_t>(to);
        form->pathDepth = 0;
        form->pathFound = 0;
        form->RacunajPut(static_cast<int16_t>(from), -1);
        std::vector<int> chain;
        if (form->pathFound != kTrue)
            return chain;
        for (int i = 0; i < static_cast<int>(form->path.size()); ++i) {
            chain.push_back(form->path[i]);
            if (form->path[i] == to)
                break;
        }
        return chain;
    }
};

TEST_F(PathSearchTest, DirectionOrdersFollowWhereTheTargetLies) {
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
            steps[i] = form->dirStep[order.start + i * order.step];
        EXPECT_EQ(steps, c.steps);
    }
}

TEST_F(PathSearchTest, TheWorkedChainsComeOutExactly) {
    put({0, 1}, 3);
    EXPECT_EQ(search(0, 2), (std::vector<int>{10, 11, 12, 2}));

    clearBoard();
    put({0}, 3);
    EXPECT_EQ(search(0, 31), (std::vector<int>{10, 20, 21, 31}));

    clearBoard();
    put({96, 16, 40, 48, 99}, 4);
    EXPECT_EQ(search(96, 30),
              (std::vector<int>{95, 85, 84, 74, 73, 63, 62, 52, 51, 41, 42, 43, 53, 54, 64, 65, 75, 76, 86,
                                87, 97, 98, 88, 89, 79, 78, 77, 67, 66, 56, 55, 45, 44, 34, 33, 32, 31, 30}))
        << "the search winds; it does not look for the shortest way";
    EXPECT_EQ(form->pathDepth, 0);
}

TEST_F(PathSearchTest, ABoxerClimbsStraightOverEverything) {
    fillWithoutLines();
    put({35}, code::Stone);
    form->superKind[0] = power::Boxer;
    EXPECT_EQ(search(0, 57), (std::vector<int>{1, 2, 3, 13, 14, 24, 25, 35, 36, 46, 47, 57}));
    EXPECT_EQ(cellsWithCode(code::SearchMark), (std::vector<int>{1, 2, 3, 13, 14, 24, 25, 35, 36, 46, 47, 57}))
        << "the chickens and the stone on the way are marked, nothing else";
}

TEST_F(PathSearchTest, ABoxedInChickenFindsNothingAndMarksNothing) {
    put({0, 1, 10}, 2);
    for (int to : {2, 11, 55, 99}) {
        EXPECT_TRUE(search(0, to).empty()) << to;
        EXPECT_EQ(form->pathFound, 0);
        EXPECT_TRUE(cellsWithCode(code::SearchMark).empty());
    }
}

TEST_F(PathSearchTest, ANeighbouringTargetIsTheWholeChain) {
    fillWithoutLines(45);
    form->board[44] = code::Empty;
    // The target's own code does not matter to the search: the press decides what may be a target.
    EXPECT_EQ(search(44, 45), std::vector<int>{45});
    EXPECT_EQ(search(44, 34), std::vector<int>{34});
    EXPECT_EQ(cellsWithCode(code::SearchMark), (std::vector<int>{34, 45}));
}

TEST_F(PathSearchTest, ADeadEndStaysMarkedAndIsNotPartOfTheChain) {
    // From 0 toward 2 the search goes down to 10, then right into 11, which
    // leads nowhere (12, 21 and 1 are taken); it backs out and goes on from 10.
    put({0, 1, 12, 21}, 6);
    const std::vector<int> chain = search(0, 2);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), 10);
    EXPECT_EQ(chain.back(), 2);
    EXPECT_EQ(std::count(chain.begin(), chain.end(), 11), 0);
    EXPECT_EQ(form->board[11], code::SearchMark) << "the dead end keeps its mark";
    for (int cell : chain)
        EXPECT_EQ(form->board[cell], code::SearchMark) << cell;
    EXPECT_EQ(form->board[0], 6) << "the start cell is never marked";
    EXPECT_EQ(form->board[kCarrier], 0) << "the carrier entry is not a board cell";
}

// Any chain found is a real walk over empty cells, and one is found exactly
// when the target can be reached; the depth of the search never overflows.
TEST_F(PathSearchTest, OnRandomBoardsAChainIsFoundExactlyWhenOneExists) {
    std::mt19937 gen(7);
    for (int round = 0; round < 400; ++round) {
        clearBoard();
        const double density = (round % 8) / 10.0;
        std::bernoulli_distribution occupied(density);
        for (int cell = 0; cell < kCells; ++cell)
            form->board[cell] = occupied(gen) ? static_cast<int16_t>(gen() % 9) : code::Empty;
        const int from = static_cast<int>(gen() % kCells);
        int to = static_cast<int>(gen() % kCells);
        if (to == from)
            continue;
        form->board[from] = 1;
        form->board[to] = code::Empty;
        const Board before = form->board;

        // Reachability the plain way, through empty cells.
        std::array<bool, kCells> seen{};
        std::deque<int> queue{from};
        seen[from] = true;
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            for (int step : {1, -1, 10, -10}) {
                const int next = cell + step;
                if (next < 0 || next >= kCells || ((step == 1 || step == -1) && next / 10 != cell / 10) || seen[next])
                    continue;
                if (next == to || before[next] == code::Empty) {
                    seen[next] = true;
                    queue.push_back(next);
                }
            }
        }

        SCOPED_TRACE(testing::Message() << "round " << round << ", " << from << " -> " << to);
        const std::vector<int> chain = search(from, to);
        ASSERT_EQ(!chain.empty(), seen[to]);
        int previous = from;
        for (int cell : chain) {
            const int distance = std::abs(cell - previous);
            ASSERT_TRUE(distance == 10 || (distance == 1 && cell / 10 == previous / 10)) << cell;
            ASSERT_TRUE(cell == to || before[cell] == code::Empty) << cell;
            previous = cell;
        }
        EXPECT_LT(chain.size(), 100u);
        EXPECT_EQ(form->pathDepth, 0);
    }
}

} // namespace
