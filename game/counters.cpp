// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

void Form1::showScore() { labScore.caption = QString::number(Score); }

void Form1::showStock() {
    for (int k = 0; k < power::Kinds; ++k)
        Alat[k].caption = QString::number(superStock[k]);
}

void Form1::showStatistics() {
    for (int colour = 0; colour < code::Colours; ++colour)
        labStat[colour].caption = QString::number(boardCount[colour]);
}
