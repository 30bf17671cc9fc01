// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/statistics.h"

#include "game/layout.h"
#include "game/playfield.h"

// A selection by rounds: each round takes the untaken colour with the smallest count, and the
// strict < keeps the lowest colour on a tie.
std::array<int16_t, code::Colours> rankColours(const std::array<int16_t, 11> &boardCount) {
    std::array<int16_t, code::Colours> rank{};
    std::array<bool, code::Colours> taken{};
    int previous = -1;
    for (int k = 0; k < code::Colours; ++k) {
        int next = -1;
        for (int colour = 0; colour < code::Colours; ++colour) {
            if (!taken[colour] && (next < 0 || boardCount[colour] < boardCount[next]))
                next = colour;
        }
        taken[next] = true;
        // Counts come out in non-decreasing order, so equal counts follow one another. If colours
        // 1 and 2 hold none, colour 0 holds two and the rest hold more, colours 1 and 2 share rank
        // 0 and colour 0 gets rank 2.
        const bool tie = previous >= 0 && boardCount[next] == boardCount[previous];
        rank[next] = tie ? rank[previous] : static_cast<int16_t>(k);
        previous = next;
    }
    return rank;
}

// Recounts everything from zero on each call.
void Playfield::countOnBoard() {
    boardCount.fill(0);
    onBoard = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (isChicken(board[cell])) {
            ++boardCount[board[cell]];
            ++onBoard;
        }
    }
    // The panels of the commonest colours stand a little taller.
    const std::array<int16_t, code::Colours> rank = rankColours(boardCount);
    for (int colour = 0; colour < code::Colours; ++colour) {
        Panel &panel = statisticsPanels[colour];
        // Rank 0 stays at kStatTop, and each rank lifts the panel by kStatRisePerRank.
        panel.moveTo(panel.geometry.left(), layout::kStatTop - layout::kStatRisePerRank * rank[colour]);
    }
    showStatistics();
}
