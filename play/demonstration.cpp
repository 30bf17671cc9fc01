// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "platform/random_source.h"

#include <cmath>

namespace {

constexpr int16_t kIdleTicksToShow = 30; // five minutes of the ten-second idle watch
// The idle count stays within 16 bits: past 1000 it falls back to 500, still idle.
constexpr int16_t kIdleWrapsAbove = 1000;
constexpr int16_t kIdleWrapsTo = 500;

// The demonstration's draws: cells by Fix or rounding of Rnd * 99, looks by rounding of Rnd * 9.
constexpr double kCellDraw = 99;
constexpr double kLookDraw = 9;

int roundedCell(RandomSource &random) { return static_cast<int>(std::lround(random.Rnd() * kCellDraw)); }

} // namespace

// The idle watch: five minutes without a press on a cell start the demonstration.
void Form1::TimerShow_Timer() {
    ++idleTicks;
    if (idleTicks > kIdleWrapsAbove)
        idleTicks = kIdleWrapsTo;
    if (idleTicks >= kIdleTicksToShow && showMode == 0)
        startDemonstration();
}

void Form1::startDemonstration() {
    Timer4->setEnabled(true);
    showMode = kTrue;
    mnuOptions[option::Show].checked = true;
}

void Form1::toggleDemonstration() {
    Timer4->setEnabled(!Timer4->enabled());
    showMode = kTrue;
}

// The demonstration plays with pictures only; the board stays as it is, so
// RestoreGame can bring it back.
void Form1::Timer4_Timer() {
    if (busyTimer4)
        return;
    busyTimer4 = kTrue;

    RandomSource &random = services().random;
    const int shown = Fix(random.Rnd() * kCellDraw);
    const int look = static_cast<int>(std::lround(random.Rnd() * kLookDraw));
    [&] {
        if (board[shown] == code::Stone)
            return;
        Polje[shown].show(pictures::MoveImage(look));
        const int cleared = roundedCell(random);
        if (board[cleared] == code::Stone)
            return;
        Polje[cleared].clear();
        const int started = roundedCell(random);
        if (board[started] == code::Stone)
            return;
        Polje[started].animated = true;
        const int stopped = roundedCell(random);
        if (board[stopped] != code::Stone)
            Polje[stopped].animated = false;
    }();

    busyTimer4 = 0;
}

// Redraws every cell from the board, dropping whatever marks were left, and
// ends the demonstration.
void Form1::RestoreGame() {
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = board[cell];
        if (c == code::Stone)
            continue;
        Panel &panel = Polje[cell];
        if (holdsNoChicken(c)) {
            board[cell] = code::Empty;
            panel.animated = false;
            panel.clear();
            continue;
        }
        panel.show(pictures::OrgImage(superKind[cell] != power::None ? superKind[cell] : c));
        panel.animated = moveState == move_state::Selected && cell == selected;
    }
    Timer4->setEnabled(false);
    showMode = 0;
    mnuOptions[option::Show].checked = false;
    idleTicks = 0;
}
