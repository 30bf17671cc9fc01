#pragma once

#include "support/game_fixture.h"

#include <initializer_list>
#include <vector>

// A loaded main window whose first drop has settled, with the board then
// emptied, so a test lays out exactly the cells it needs.
class RulesFixture : public GameFixture {
protected:
    void SetUp() override {
        load();
        settle();
        clearBoard();
        sound.played.clear();
        host.messages.clear();
    }

    // Lets every running flash finish.
    void settle() {
        ASSERT_TRUE(clock.runUntil([this] { return !form->flashRunning(); }, 10'000));
    }

    void put(std::initializer_list<int> cells, int16_t code) {
        for (int cell : cells)
            form->board[cell] = code;
    }

    // Fills every empty cell with chickens such that no two neighbours in a
    // row, column or diagonal share a colour, so nothing makes a line.
    void fillWithoutLines(int16_t except = -1) {
        for (int cell = 0; cell < kCells; ++cell) {
            if (cell != except && form->board[cell] == code::Empty)
                form->board[cell] = static_cast<int16_t>((cell % 10 + 2 * (cell / 10)) % 4);
        }
    }

    std::vector<int> cellsWithCode(int16_t code) const {
        std::vector<int> cells;
        for (int cell = 0; cell < kCells; ++cell) {
            if (form->board[cell] == code)
                cells.push_back(cell);
        }
        return cells;
    }
};
