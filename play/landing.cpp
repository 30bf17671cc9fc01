// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/landing.h"

#include "play/drop.h"
#include "play/walk.h"

Landing::Landing(Playfield &field, Drop &drop, const Walk &walk, std::function<void(uint32_t move)> moveEnded)
    : field_(field), drop_(drop), walk_(walk), moveEnded_(std::move(moveEnded)) {}

void Landing::land(uint32_t move) {
    Playfield &f = field_;
    const int32_t scoreBefore = f.score;
    f.checkLines(false);
    if (f.score == scoreBefore && !f.removalTimer->enabled()) {
        drop_.dropNextThree([this, move] {
            field_.drawNextThree();
            moveEnded_(move);
        });
        return;
    }
    moveEnded_(move);
}

void Landing::removalTick() {
    Playfield &f = field_;
    if (f.removalBusy)
        return;
    f.removalBusy = kTrue;
    f.removalTimer->setEnabled(false);

    for (int cell = 0; cell < kCells; ++cell) {
        if (f.board[cell] != code::RemovalPending)
            continue;
        f.board[cell] = code::Empty;
        f.cellPanels[cell].animated = false;
        f.cellPanels[cell].clear();
    }
    // The line of a chicken dropped during a walk may go before the walk ends.
    if (!walk_.walking())
        f.moveState = move_state::Resting;

    // A Ghost's blast is a move that scored nothing, so the queue drops now.
    if (f.blastDone > 0) {
        f.blastDone = 0;
        drop_.dropNextThree([this] {
            field_.drawNextThree();
            field_.removalBusy = 0;
        });
        return;
    }
    f.removalBusy = 0;
}
