// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "main_window/main_window_core.h"
#include "support/board_fixture.h"
#include "support/fake_services.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// A main window core on the virtual clock with fake services. The window is
// not loaded until a test calls load(), so a test can prepare the settings.
class GameFixture : public ::testing::Test, protected FakeServices {
protected:
    static constexpr int kTick = 100; // walkTimer's default interval

    std::unique_ptr<MainWindowCore> form = std::make_unique<MainWindowCore>(services);

    // Runs after the load, as the program lets the window's commands take over.
    std::function<void()> afterLoad;

    void load() {
        form->start();
        if (afterLoad)
            afterLoad();
    }
    void TearDown() override { form.reset(); }

    // A fresh window, set up again, for the next case of a table.
    void restart() {
        form = std::make_unique<MainWindowCore>(services);
        SetUp();
    }

    // Lets every running flash finish.
    void settle() {
        ASSERT_TRUE(clock.runUntil([this] { return !form->flashRunning(); }, 10'000));
    }
    void ticks(int n) { clock.advance(int64_t{n} * kTick); }

    // An empty board: no chickens, no stones, nothing selected, no pictures.
    void clearBoard() {
        for (int cell = 0; cell < kCells; ++cell) {
            form->board[cell] = code::Empty;
            form->superKind[cell] = power::None;
        }
        form->stones = {-1, -1, -1, -1, -1, -1};
    }
    void clearPictures() {
        for (int cell = 0; cell < kCells; ++cell) {
            form->cellPanels[cell].clear();
            form->cellPanels[cell].animated = false;
        }
    }

    // Cells holding `code`, drawn as the board draws resting chickens.
    void put(std::initializer_list<int> cells, int16_t code) {
        for (int cell : cells) {
            form->board[cell] = code;
            form->cellPanels[cell].show(pictures::resting(code));
        }
    }
    void fillWithoutLines(int16_t except = -1) { boards::fillWithoutLines(form->board, except); }
    std::vector<int> cellsWithCode(int16_t code) const { return boards::cellsWithCode(form->board, code); }
    int chickens() const {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell)
            count += isChicken(form->board[cell]) ? 1 : 0;
        return count;
    }

    // Selects a chicken and presses its target with the left button.
    void move(int from, int to) {
        form->presses().press(from, MainWindowCore::kLeftButton);
        form->presses().press(to, MainWindowCore::kLeftButton);
    }
};

// A loaded main window whose first drop has settled, with the board then
// emptied (stones too), so a test lays out exactly the cells it needs.
class LoadedGameFixture : public GameFixture {
protected:
    void SetUp() override {
        load();
        settle();
        clearBoard();
        clearPictures();
        sound.played.clear();
        host.messages.clear();
    }
};

// The same, with five stones out of the way of the tests' chickens, to play
// on walkTimer's ticks; a test moves a stone where it needs it.
class PlayFixture : public LoadedGameFixture {
protected:
    void SetUp() override {
        LoadedGameFixture::SetUp();
        form->stones = {66, 94, 7, 40, 79, -1};
        form->drawStones();
    }

    void moveStone(int index, int cell) {
        const int old = form->stones[index];
        form->board[old] = code::Empty;
        form->cellPanels[old].clear();
        form->stones[index] = static_cast<int16_t>(cell);
        form->drawStones();
    }
};
