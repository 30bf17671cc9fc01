// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "platform/random_source.h"

#include <vector>

namespace {

// A press draws its cell as Fix(Rnd * 99): the last cell is never pressed.
constexpr int kDrawnCells = 99;
// After each turn, one chance in 50 of starting a new game.
constexpr int kNewGameOdds = 50;
constexpr int kNewGameDraw = 11;

} // namespace

// Automatic play: presses random cells as a player would. A move it starts,
// walk and drop included, belongs to its tick; the ticks that come meanwhile
// return at once.
void Form1::toggleAutoPlay() { Timer3->setEnabled(!Timer3->enabled()); }

void Form1::Timer3_Timer() {
    if (busyTimer3)
        return;
    busyTimer3 = kTrue;

    // With a chicken selected it looks for an empty target, otherwise for
    // anything to press: a chicken, a stone or a footprint.
    const bool wantsEmpty = moveState != move_state::Resting;
    auto qualifies = [this, wantsEmpty](int cell) { return (board[cell] == code::Empty) == wantsEmpty; };
    bool any = false;
    for (int cell = 0; cell < kDrawnCells && !any; ++cell)
        any = qualifies(cell);

    if (any) {
        RandomSource &random = services().random;
        int cell = 0;
        do {
            cell = Fix(random.Rnd() * kDrawnCells);
        } while (!qualifies(cell));
        const uint32_t movesBefore = moveSerial_;
        Press(cell, kLeftButton);
        if (moveSerial_ != movesBefore) {
            autoPlayMove_ = moveSerial_;
            return;
        }
    }
    finishAutoPlayTick();
}

void Form1::finishAutoPlayTick() {
    if (Fix(services().random.Rnd() * kNewGameOdds) == kNewGameDraw)
        NewGame();
    busyTimer3 = 0;
}
