#pragma once

#include "game/state.h"

#include <array>
#include <cstdint>

// The four lines through a cell and the search for a run of one colour in them.
namespace lines {

constexpr int kShortestLine = 5;
constexpr int kDirections = 4; // row, column, falling diagonal, rising diagonal

// Up to ten cells, in scan order.
struct Cells {
    std::array<int16_t, 10> cell{};
    int16_t count = 0;
    const int16_t *begin() const { return cell.data(); }
    const int16_t *end() const { return cell.data() + count; }
};

// The cells of line `direction` through `cell`: the row left to right, the
// column top to bottom, the falling diagonal from its upper-left end, the
// rising diagonal from its upper-right end.
Cells through(int direction, int cell);

// The first run of kShortestLine or more cells that hold `colour` or a Joker,
// in scan order; an empty result when there is none.
Cells findRun(const Board &board, const Cells &line, int16_t colour);

// Points for one line of `length` chickens (5..10).
int32_t points(int length);

} // namespace lines
