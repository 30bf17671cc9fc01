#pragma once

#include "support/game_fixture.h"

#include <initializer_list>

// A loaded main window whose first drop has settled, then emptied, so a test
// lays out the chickens it needs and plays on Timer1's ticks.
class PlayFixture : public GameFixture {
protected:
    static constexpr int kTick = 100; // Timer1's default interval

    void SetUp() override {
        load();
        settle();
        clearBoard();
        for (int cell = 0; cell < kCells; ++cell) {
            form->Polje[cell].clear();
            form->Polje[cell].animated = false;
        }
        // Five stones out of the way of the tests' chickens; a test moves one where it needs it.
        form->stones = {66, 94, 7, 40, 79, -1};
        form->CrtajKamenje();
        sound.played.clear();
    }

    // A fresh window for the next case of a table.
    void restart() {
        form = std::make_unique<Form1>(services);
        SetUp();
    }

    void settle() {
        ASSERT_TRUE(clock.runUntil([this] { return !form->flashRunning(); }, 10'000));
    }
    void ticks(int n) { clock.advance(int64_t{n} * kTick); }

    // Resting chickens, drawn as the board draws them.
    void put(std::initializer_list<int> cells, int16_t colour) {
        for (int cell : cells) {
            form->board[cell] = colour;
            form->Polje[cell].show(pictures::OrgImage(colour));
        }
    }
    void moveStone(int index, int cell) {
        const int old = form->stones[index];
        form->board[old] = code::Empty;
        form->Polje[old].clear();
        form->stones[index] = static_cast<int16_t>(cell);
        form->CrtajKamenje();
    }

    // Selects a chicken and presses its target with the left button.
    void move(int from, int to) {
        form->Press(from, Form1::kLeftButton);
        form->Press(to, Form1::kLeftButton);
    }

    int chickens() const {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell)
            count += isChicken(form->board[cell]) ? 1 : 0;
        return count;
    }
};
