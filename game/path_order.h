// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_geometry.h"

#include <array>
#include <cstdint>
#include <cstdlib>

// The steps to the four neighbours, right, down, left and up, three times
// over, so that any start and any turn direction reads four in a row.
constexpr std::array<int16_t, 12> kDirectionSteps = [] {
    using namespace board_step;
    constexpr int16_t round[] = {Right, Down, -Right, -Down};
    std::array<int16_t, 12> steps{};
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i] = round[i % 4];
    return steps;
}();

// The order in which the path search tries the four directions from a cell:
// entries start, start + step, start + 2 step, start + 3 step of
// kDirectionSteps (the load copies them into `directionSteps`). The search heads first along the
// axis with more distance to go, sideways on a tie, and the turn direction
// follows the columns only, which is what makes its routes wind the way they do.
struct DirectionOrder {
    int16_t start;
    int16_t step;
};

constexpr DirectionOrder directionOrder(int from, int target) {
    const int row = from / kColumns, column = from % kColumns;
    const int targetRow = target / kColumns, targetColumn = target % kColumns;
    const int rowDistance = row > targetRow ? row - targetRow : targetRow - row;
    const int columnDistance = column > targetColumn ? column - targetColumn : targetColumn - column;
    const bool rightward = column <= targetColumn;
    int16_t start;
    if (rowDistance > columnDistance)
        start = row > targetRow ? 7 : 5; // up : down
    else
        start = rightward ? 4 : 6; // right : left
    return {start, static_cast<int16_t>(rightward ? 1 : -1)};
}
