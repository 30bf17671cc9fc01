// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

// A new or loaded board replaces the old one: whatever still waits on the old
// board ends here, and nothing is left to act on the new one. Guards that a
// running tick holds for itself (a flash finishing, a clean-time tick, the
// demonstration's tick) are not board work: the tick releases them when it
// returns.
void MainWindowCore::replaceBoard(const std::array<int16_t, kCells> &cells) {
    cancelBoardWork();
    resetForNewGame();
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = cells[cell];
        board[cell] = c;
        superKind[cell] = power::None;
        Panel &panel = cellPanels[cell];
        panel.animated = false;
        if (isChicken(c))
            panel.show(pictures::resting(c));
        else
            panel.clear();
    }
}

void MainWindowCore::cancelBoardWork() {
    // The walk stops where it is.
    walk_.stopWalk();

    // Drops still flashing settle no more, and what was to follow them is void,
    // even for a flash that is finishing right now (its end asked for a new game).
    drop_.cancelDrops();

    // The removal of a line or a blast, and the drop a blast's removal makes.
    removalTimer->setEnabled(false);
    blastDone = 0;
    removalBusy = 0;

    // A re-draw's reveal belongs to the old queue: the new board's first queue
    // offers the button again.
    stopReveal();
    if (redrawUsed)
        endRedraw();

    // Automatic play waited for its move; its next tick plays on the new board.
    autoPlay_.forgetMove();

    // A clean time ends quietly: no jingle, and its held drop never falls.
    if (cleanTime == kTrue || cleanTimeTimer->enabled())
        cleanTime_.closeCleanTime();
}
