// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <algorithm>

// A right press steps the chicken through the powers in stock, Pilot, Ghost,
// Boxer, and then back to a plain chicken. It never spends stock.
void Form1::Rotate(int cell) {
    // Only a stock above zero offers its power.
    const bool noStock =
        std::all_of(superStock.begin(), superStock.begin() + power::Kinds, [](int16_t n) { return n <= 0; });
    for (;;) {
        superKind[cell] = power::next(superKind[cell]);
        if (noStock) {
            superKind[cell] = power::None;
            selected = static_cast<int16_t>(cell);
        }
        // Back to plain: the press goes on as a press on the selected chicken,
        // which drops the selection.
        if (superKind[cell] == power::None) {
            moveState = move_state::Selected;
            return;
        }
        if (superStock[power::stockIndex(superKind[cell])] > 0) {
            moveState = move_state::Resting;
            playSound(sounds::Click);
            return;
        }
    }
}

// In clean time every press takes away what stands in the cell.
void Form1::Remove(int cell) {
    board[cell] = code::Empty;
    superKind[cell] = power::None;
    Polje[cell].animated = false;
    Polje[cell].clear();
    playSound(sounds::CleanJingle);
}
