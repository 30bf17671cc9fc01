// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/demonstration.h"

#include "platform/random_source.h"

#include <cmath>

namespace {

constexpr int16_t kIdleTicksToShow = 30; // five minutes of the ten-second idle watch
// The idle count stays within 16 bits: past 1000 it falls back to 500, still idle.
constexpr int16_t kIdleWrapsAbove = 1000;
constexpr int16_t kIdleWrapsTo = 500;

// The demonstration's draws: cells by truncating or rounding uniform() * 99, looks by rounding uniform() * 9.
constexpr double kCellDraw = 99;
constexpr double kLookDraw = 9;

int roundedCell(RandomSource &random) { return static_cast<int>(std::lround(random.uniform() * kCellDraw)); }

} // namespace

// The idle watch: five minutes without a press on a cell start the demonstration.
void Demonstration::idleTick() {
    Playfield &f = field_;
    ++f.idleTicks;
    if (f.idleTicks > kIdleWrapsAbove)
        f.idleTicks = kIdleWrapsTo;
    if (f.idleTicks >= kIdleTicksToShow && f.showMode == 0)
        startDemonstration();
}

void Demonstration::startDemonstration() {
    Playfield &f = field_;
    f.demonstrationTimer->setEnabled(true);
    f.showMode = kTrue;
    f.optionsMenu[option::Show].checked = true;
}

void Demonstration::toggleDemonstration() {
    Playfield &f = field_;
    f.demonstrationTimer->setEnabled(!f.demonstrationTimer->enabled());
    f.showMode = kTrue;
}

void Demonstration::demonstrationTick() {
    Playfield &f = field_;
    if (f.demonstrationBusy)
        return;
    f.demonstrationBusy = kTrue;

    RandomSource &random = f.services().random;
    const int shown = truncated(random.uniform() * kCellDraw);
    const int look = static_cast<int>(std::lround(random.uniform() * kLookDraw));
    [&] {
        if (f.board[shown] == code::Stone)
            return;
        f.cellPanels[shown].show(pictures::walking(look));
        const int cleared = roundedCell(random);
        if (f.board[cleared] == code::Stone)
            return;
        f.cellPanels[cleared].clear();
        const int started = roundedCell(random);
        if (f.board[started] == code::Stone)
            return;
        f.cellPanels[started].animated = true;
        const int stopped = roundedCell(random);
        if (f.board[stopped] != code::Stone)
            f.cellPanels[stopped].animated = false;
    }();

    f.demonstrationBusy = 0;
}

// Redraws every cell from the board, dropping whatever marks were left, and
// ends the demonstration.
void Demonstration::endDemonstration() {
    Playfield &f = field_;
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = f.board[cell];
        if (c == code::Stone)
            continue;
        Panel &panel = f.cellPanels[cell];
        if (holdsNoChicken(c)) {
            f.board[cell] = code::Empty;
            panel.animated = false;
            panel.clear();
            continue;
        }
        panel.show(pictures::resting(f.superKind[cell] != power::None ? f.superKind[cell] : c));
        panel.animated = f.moveState == move_state::Selected && cell == f.selected;
    }
    f.demonstrationTimer->setEnabled(false);
    f.showMode = 0;
    f.optionsMenu[option::Show].checked = false;
    f.idleTicks = 0;
}
