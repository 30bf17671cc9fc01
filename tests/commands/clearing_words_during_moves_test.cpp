// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"

#include <functional>

namespace {

// A clearing word typed while the board is busy: a chicken walking or flying,
// a drop flashing, a line or a blast dancing before its removal.
class ClearingWordsDuringMovesTest : public CommandsFixture {
protected:
    bool quiet() const { return !form->walkRunning() && !form->flashRunning() && !form->removalTimer->enabled(); }

    // A chicken of colour 1 walks from 0 to 9 and stands on cell 3 now.
    void walkAlongTheTopRow() {
        put({0}, 1);
        move(0, 9);
        ticks(3);
    }

    // A chicken on 44 turned Ghost flies to 22, next to a chicken on 23.
    void flyAGhostTo22() {
        form->superStock = {0, 1, 0, 0};
        put({44}, 2);
        put({23}, 3);
        form->presses().press(44, MainWindowCore::kRightButton);
        ASSERT_EQ(form->superKind[44], power::Ghost);
        form->presses().press(22, MainWindowCore::kLeftButton);
    }
};

TEST_F(ClearingWordsDuringMovesTest, TheGameStaysSoundAndEveryMoveEndsAsItWouldHave) {
    struct Case {
        const char *when;
        std::function<void()> start; // leaves the board busy
        std::function<void()> whileBusy;
        int landing; // where the moving chicken ends, or -1 when a blast takes it
        int16_t colour;
        int chickensAfter;
        double drawn; // where the word's drop falls among the free cells
    };
    const Case cases[] = {
        {"while a chicken walks, the word's drop falling on its route", [this] { walkAlongTheTopRow(); },
         [this] {
             EXPECT_EQ(form->moveState, move_state::Moving) << "presses still wait for the walk";
             for (int cell = 3; cell <= 9; ++cell)
                 EXPECT_EQ(form->board[cell], code::Empty) << "the route ahead is kept free, cell " << cell;
         },
         9, 1, 1 + 3 + 3, 0.05}, // the route ahead is among the first free cells
        {"while a chicken walks, the word's drop falling off its route", [this] { walkAlongTheTopRow(); }, [] {}, 9, 1,
         1 + 3 + 3, 0.99},
        {"while a Ghost flies",
         [this] {
             flyAGhostTo22();
             ticks(2);
         },
         [this] {
             EXPECT_EQ(cellsWithCode(code::RemovalPending), std::vector<int>{}) << "a dropped chicken never blasts";
         },
         -1, 0, 3 + 3, 0.99},
        {"while a drop flashes",
         [this] {
             put({0}, 1);
             move(0, 1);
             ticks(6);
             ASSERT_TRUE(form->flashRunning());
         },
         [] {}, 1, 1, 1 + 3 + 3, 0.99},
        {"while a line dances",
         [this] {
             put({50, 51, 52, 53, 64}, 2);
             move(64, 54);
             ticks(6);
             ASSERT_TRUE(form->removalTimer->enabled());
         },
         [] {}, -1, 0, 3, 0.99},
        {"while a Ghost's blast dances",
         [this] {
             flyAGhostTo22();
             ticks(6);
             ASSERT_TRUE(form->removalTimer->enabled());
         },
         [] {}, -1, 0, 3 + 3, 0.99},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        restart();
        form->soundOn = 0;
        form->superStock = {0, 0, 0, 0};
        put({70, 72, 74}, 0);
        form->nextColours = {8, 8, 8, 0};
        ASSERT_NO_FATAL_FAILURE(c.start());

        random.script({c.drawn, c.drawn, c.drawn});
        type("CLEAR1");
        EXPECT_EQ(cellsWithCode(0), std::vector<int>{});
        c.whileBusy();
        ASSERT_TRUE(clock.runUntil([this] { return quiet(); }, 60'000));

        if (c.landing >= 0) {
            EXPECT_EQ(form->board[c.landing], c.colour) << "the chicken lands on its own target";
        }
        EXPECT_EQ(form->superStock[1], 0) << "a Ghost pays once, when it lands";
        EXPECT_EQ(chickens(), c.chickensAfter) << "every drop owed, and only those";
        EXPECT_EQ(form->moveState, move_state::Resting);
        EXPECT_FALSE(form->walkTimer->enabled()) << "nothing left to pace";
        for (int cell = 0; cell < kCells; ++cell) {
            const int16_t held = form->board[cell];
            ASSERT_TRUE(held == code::Empty || held == code::Footprint || isChicken(held)) << cell << ": " << held;
            if (isChicken(held)) {
                EXPECT_EQ(form->cellPanels[cell].picture, pictures::resting(held)) << cell;
            }
        }
    }
}

} // namespace
