// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

// Writes code::Stone and the stone picture for each of the five stones; isStone reads only the
// `stones` list.
void Playfield::drawStones() {
    for (int i = 0; i < kStones; ++i) {
        board[stones[i]] = code::Stone;
        cellPanels[stones[i]].show(pictures::stone());
    }
}

bool Playfield::isStone(int cell) const {
    for (int i = 0; i < kStones; ++i) {
        if (stones[i] == cell)
            return true;
    }
    return false;
}
