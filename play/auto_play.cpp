// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/auto_play.h"

#include "play/press.h"
#include "play/walk.h"

#include "platform/random_source.h"

namespace {

// A press draws its cell as Fix(Rnd * 99): the last cell is never pressed.
constexpr int kDrawnCells = 99;
// After each turn, one chance in 50 of starting a new game.
constexpr int kNewGameOdds = 50;
constexpr int kNewGameDraw = 11;

} // namespace

AutoPlay::AutoPlay(Playfield &field, Presses &presses, const Walk &walk, std::function<void()> startNewGame)
    : field_(field), presses_(presses), walk_(walk), startNewGame_(std::move(startNewGame)) {}

void AutoPlay::toggleAutoPlay() { field_.Timer3->setEnabled(!field_.Timer3->enabled()); }

void AutoPlay::Timer3_Timer() {
    Playfield &f = field_;
    if (f.busyTimer3)
        return;
    f.busyTimer3 = kTrue;

    // With a chicken selected it looks for an empty target, otherwise for
    // anything to press: a chicken, a stone or a footprint.
    const bool wantsEmpty = f.moveState != move_state::Resting;
    auto qualifies = [&f, wantsEmpty](int cell) { return (f.board[cell] == code::Empty) == wantsEmpty; };
    bool any = false;
    for (int cell = 0; cell < kDrawnCells && !any; ++cell)
        any = qualifies(cell);

    if (any) {
        RandomSource &random = f.services().random;
        int cell = 0;
        do {
            cell = Fix(random.Rnd() * kDrawnCells);
        } while (!qualifies(cell));
        const uint32_t movesBefore = walk_.movesStarted();
        presses_.Press(cell, Playfield::kLeftButton);
        if (walk_.movesStarted() != movesBefore) {
            autoPlayMove_ = walk_.movesStarted();
            return;
        }
    }
    finishAutoPlayTick();
}

void AutoPlay::finishAutoPlayTick() {
    Playfield &f = field_;
    if (Fix(f.services().random.Rnd() * kNewGameOdds) == kNewGameDraw)
        startNewGame_();
    f.busyTimer3 = 0;
}

void AutoPlay::moveEnded(uint32_t move) {
    if (autoPlayMove_ != 0 && autoPlayMove_ == move) {
        autoPlayMove_ = 0;
        finishAutoPlayTick();
    }
}

void AutoPlay::forgetMove() {
    if (autoPlayMove_ != 0) {
        autoPlayMove_ = 0;
        field_.busyTimer3 = 0;
    }
}
