// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/state.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace boards {

// Fills every empty cell with chickens such that no two neighbours in a row,
// column or diagonal share a colour, so nothing makes a line.
inline void fillWithoutLines(Board &board, int16_t except = -1) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (cell != except && board[cell] == code::Empty)
            board[cell] = static_cast<int16_t>((cell % kColumns + 2 * (cell / kColumns)) % 4);
    }
}

inline std::vector<int> cellsWithCode(const Board &board, int16_t code) {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] == code)
            cells.push_back(cell);
    }
    return cells;
}

} // namespace boards

// A bare board, empty to begin with, for the pure rules.
class BoardFixture : public ::testing::Test {
protected:
    Board board = [] {
        Board b{};
        b.fill(code::Empty);
        return b;
    }();

    void clear() { board.fill(code::Empty); }
    void put(std::initializer_list<int> cells, int16_t code) {
        for (int cell : cells)
            board[cell] = code;
    }
    void fillWithoutLines(int16_t except = -1) { boards::fillWithoutLines(board, except); }
    std::vector<int> cellsWithCode(int16_t code) const { return boards::cellsWithCode(board, code); }
};
