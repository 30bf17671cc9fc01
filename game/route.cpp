// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/route.h"

#include "game/path_order.h"

namespace {

// Which of the four steps (right, down, left, up: kDirectionSteps modulo 4)
// stay on the board from each cell.
constexpr std::array<std::array<bool, 4>, kCells> kOnBoard = [] {
    std::array<std::array<bool, 4>, kCells> open{};
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / kColumns, column = cell % kColumns;
        open[cell] = {column<kColumns - 1, row<kColumns - 1, column> 0, row> 0};
    }
    return open;
}();

class Search {
public:
    Search(const Board &board, int target, bool boxer, Route &route)
        : board_(board), target_(target), boxer_(boxer), route_(route) {}

    // Depth-first from `from`; true once the target is reached. The route
    // is written at `depth` and beyond, as the search goes deeper.
    bool from(int from, int cameFrom, int depth) {
        const DirectionOrder order = directionOrder(from, target_);
        for (int i = 0; i < 4; ++i) {
            const int direction = order.start + i * order.step;
            // A step sideways must stay in its row, a step up or down on the board.
            if (!kOnBoard[from][direction % 4])
                continue;
            const int t = from + kDirectionSteps[direction];
            if (t == cameFrom)
                continue;
            if (t == target_) {
                mark(t, depth);
                route_.found = true;
                route_.length = static_cast<int16_t>(depth + 1);
                return true;
            }
            if (!boxer_ && (board_[t] >= 0 || entered_[t]))
                continue;
            mark(t, depth);
            if (this->from(t, from, depth + 1))
                return true;
        }
        return false;
    }

private:
    void mark(int cell, int depth) {
        entered_[cell] = true;
        // Every cell is entered once at most, so neither list can overflow;
        // the checks only keep a broken board from writing past them.
        if (route_.markedCount < kCells)
            route_.marked[route_.markedCount++] = static_cast<int16_t>(cell);
        if (depth < kCells)
            route_.cells[depth] = static_cast<int16_t>(cell);
    }

    const Board &board_;
    // What the search marks on the board would say: a cell entered once is never entered again.
    std::array<bool, kCells> entered_{};
    int target_;
    bool boxer_;
    Route &route_;
};

} // namespace

Route findRoute(const Board &board, int from, int target, bool boxer, int cameFrom) {
    Route route;
    Search(board, target, boxer, route).from(from, cameFrom, 0);
    return route;
}
