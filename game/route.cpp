#include "game/route.h"

#include "game/path_order.h"

#include <cstdlib>

namespace {

class Search {
public:
    Search(const Board &board, int target, bool boxer, Route &route)
        : board_(board), target_(target), boxer_(boxer), route_(route) {}

    // Depth-first from `from`; true once the target is reached. The route
    // is written at `depth` and beyond, as the search goes deeper.
    bool from(int from, int cameFrom, int depth) {
        const DirectionOrder order = directionOrder(from, target_);
        for (int i = 0; i < 4; ++i) {
            const int16_t step = kDirectionSteps[order.start + i * order.step];
            const int t = from + step;
            // A step sideways must stay in its row, a step up or down change it by one.
            const int rowChange = std::abs(t / kColumns - from / kColumns);
            if (rowChange != (std::abs(step) == kColumns ? 1 : 0))
                continue;
            if (t == cameFrom || t < 0 || t >= kCells)
                continue;
            if (t == target_) {
                mark(t, depth);
                route_.found = true;
                route_.length = static_cast<int16_t>(depth + 1);
                return true;
            }
            if (!boxer_ && board_[t] >= 0)
                continue;
            mark(t, depth);
            if (this->from(t, from, depth + 1))
                return true;
        }
        return false;
    }

private:
    void mark(int cell, int depth) {
        board_[cell] = code::SearchMark;
        // Every cell is entered once at most, so neither list can overflow;
        // the checks only keep a broken board from writing past them.
        if (route_.markedCount < kCells)
            route_.marked[route_.markedCount++] = static_cast<int16_t>(cell);
        if (depth < kCells)
            route_.cells[depth] = static_cast<int16_t>(cell);
    }

    Board board_; // a copy: the marks keep the search from entering a cell twice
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
