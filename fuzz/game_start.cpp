// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game itself over a settings file of any bytes: it starts as the
// program starts (the hall of fame, the timings and the options read from
// the file), plays its first drop, then takes up every saved slot and plays
// the drop that follows a load, a full board ending the game and offering
// its result to the hall of fame. Whatever the file holds, the board stays
// one the game can draw and play.

#include "commands/main_commands.h"
#include "commands/saved_game_form.h"
#include "fuzz_check.h"
#include "game/main_window_menus.h"
#include "main_window/main_window_core.h"
#include "scores/local_hall_of_fame.h"
#include "settings_lines.h"
#include "support/fake_services.h"

#include <algorithm>

namespace {

// The board as play leaves it once every flash and dance is over. A mark a
// saved game brought along stays on its cell, as the game always kept it.
void checkBoard(const MainWindowCore &form) {
    for (int i = 0; i < kStones; ++i) {
        const int16_t stone = form.stones[i];
        FUZZ_CHECK(stone >= 0 && stone < kCells);
        FUZZ_CHECK(form.board[stone] == code::Stone);
    }
    int chickens = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = form.board[cell];
        FUZZ_CHECK(c == code::Empty || isChicken(c) || c == code::SearchMark || c == code::Footprint ||
                   c == code::RemovalPending || c == code::Stone);
        chickens += isChicken(c) ? 1 : 0;
    }
    FUZZ_CHECK(form.onBoard == chickens);
    FUZZ_CHECK(form.score >= 0);
    FUZZ_CHECK(form.placedTotal >= 0);
    for (int k = 0; k < power::Kinds; ++k)
        FUZZ_CHECK(form.superStock[k] >= 0);
}

// Lets the drop flash and the lines it made dance and vanish; the idle
// watch stays far from starting the demonstration.
void settle(FakeServices &fakes, const MainWindowCore &form) {
    FUZZ_CHECK(fakes.clock.runUntil([&form] { return !form.flashRunning(); }, 60'000));
    fakes.clock.advance(6'000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FakeServices fakes;
    fillStore(fakes.settings, saved_game::section(0), data, size);

    MainWindowCore form(fakes.services);
    LocalHallOfFame hall(form.sharedHall(), fakes.services);
    form.setHallOfFame(&hall);
    MainCommands commands(form);
    form.start();
    commands.windowLoaded();
    settle(fakes, form);
    checkBoard(form);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot > 0 && !namesSection(fakes.settings, saved_game::section(slot)))
            continue;
        commands.loadMenuChosen(slot);
        settle(fakes, form);
        checkBoard(form);
    }
    return 0;
}
