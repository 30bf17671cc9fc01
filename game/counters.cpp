// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

// Each caption is rewritten in decimal on every call, from the current count.
void Playfield::showScore() { scoreLabel.caption = QString::number(score); }

void Playfield::showStock() {
    // Entry k follows power::stockIndex: 0 Pilot, 1 Ghost, 2 Boxer.
    for (int k = 0; k < power::Kinds; ++k)
        stockCounters[k].caption = QString::number(superStock[k]);
}

void Playfield::showStatistics() {
    // One label for each colour code 0..8; the joker's code gets none.
    for (int colour = 0; colour < code::Colours; ++colour)
        statisticsLabels[colour].caption = QString::number(boardCount[colour]);
}
