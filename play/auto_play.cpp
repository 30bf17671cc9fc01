// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/auto_play.h"

#include "play/press.h"
#include "play/walk.h"

#include "platform/random_source.h"

namespace {

// A press draws its cell as truncated(uniform() * 99): the last cell is never pressed.
constexpr int kDrawnCells = 99;
// After each turn, one chance in 50 of starting a new game.
constexpr int kNewGameOdds = 50;
constexpr int kNewGameDraw = 11;

} // namespace

AutoPlay::AutoPlay(Playfield &field, Presses &presses, const Walk &walk, std::function<void()> startNewGame)
    : field_(field), presses_(presses), walk_(walk), startNewGame_(std::move(startNewGame)) {}

void AutoPlay::toggleAutoPlay() { field_.autoPlayTimer->setEnabled(!field_.autoPlayTimer->enabled()); }

void AutoPlay::autoPlayTick() {
    Playfield &f = field_;
    if (f.autoPlayBusy)
        return;
    f.autoPlayBusy = kTrue;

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
            cell = truncated(random.uniform() * kDrawnCells);
        } while (!qualifies(cell));
        const uint32_t movesBefore = walk_.movesStarted();
        presses_.press(cell, Playfield::kLeftButton);
        if (walk_.movesStarted() != movesBefore) {
            autoPlayMove_ = walk_.movesStarted();
            return;
        }
    }
    finishAutoPlayTick();
}

void AutoPlay::finishAutoPlayTick() {
    Playfield &f = field_;
    if (truncated(f.services().random.uniform() * kNewGameOdds) == kNewGameDraw)
        startNewGame_();
    f.autoPlayBusy = 0;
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
        field_.autoPlayBusy = 0;
    }
}
