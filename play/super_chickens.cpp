// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/super_chickens.h"

#include "game/playfield.h"

#include <algorithm>

void rotatePower(Playfield &f, int cell) {
    // Only a stock above zero offers its power.
    const bool noStock =
        std::all_of(f.superStock.begin(), f.superStock.begin() + power::Kinds, [](int16_t n) { return n <= 0; });
    for (;;) {
        f.superKind[cell] = power::next(f.superKind[cell]);
        if (noStock) {
            f.superKind[cell] = power::None;
            f.selected = static_cast<int16_t>(cell);
        }
        // Back to plain: the press goes on as a press on the selected chicken,
        // which drops the selection.
        if (f.superKind[cell] == power::None) {
            f.moveState = move_state::Selected;
            return;
        }
        if (f.superStock[power::stockIndex(f.superKind[cell])] > 0) {
            f.moveState = move_state::Resting;
            f.playSound(sounds::Click);
            return;
        }
    }
}

void removeInCleanTime(Playfield &f, int cell) {
    f.board[cell] = code::Empty;
    f.superKind[cell] = power::None;
    f.cellPanels[cell].animated = false;
    f.cellPanels[cell].clear();
    f.playSound(sounds::CleanJingle);
}
