// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/state.h"

#include <array>
#include <cstdint>

// The four lines through a cell and the search for a run of one colour in them.
namespace lines {

constexpr int kShortestLine = 5;
constexpr int kDirections = 4; // row, column, falling diagonal, rising diagonal

// Up to a row's worth of cells, in scan order.
struct Cells {
    std::array<int16_t, kColumns> cell{};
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

// Points for one line of `length` chickens (kShortestLine..kColumns).
int32_t points(int length);

// A cell to be danced away, with the code of the picture it dances in.
struct Mark {
    int16_t cell;
    int16_t picture;
};

// What a landing on `target` takes away: the lines (or the blast) found,
// their cells and the points they bring.
struct Found {
    int16_t lines = 0;
    int32_t points = 0; // the lines' own points; withLineBonus adds the bonus for more than one
    int16_t count = 0;
    std::array<Mark, kDirections * kColumns> marks{}; // a cell shared by two lines comes twice
    const Mark *begin() const { return marks.data(); }
    const Mark *end() const { return marks.data() + count; }
};

// The lines through `target` of its colour (a Joker's the first colour that
// makes one), each seeing the board as it was before any of them was found.
Found check(const Board &board, int target);
// The Ghost landing on `target`: itself and every chicken around it, never a stone.
Found blast(const Board &board, int target);
// Several lines at once bring half their points again for every line past the first.
int32_t withLineBonus(int32_t points, int lines);

} // namespace lines
