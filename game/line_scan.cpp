// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/line_scan.h"

#include "platform/random_source.h"

#include <algorithm>

namespace lines {
namespace {

// The Ghost's blast: its own cell first, then round it from the right, anticlockwise.
struct Offset {
    int column;
    int row;
};
constexpr std::array<Offset, 9> kBlast{{{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

void add(Found &found, int cell, int16_t picture) {
    found.marks[found.count++] = Mark{static_cast<int16_t>(cell), picture};
}

} // namespace

Cells through(int direction, int cell) {
    const int row = cell / 10, column = cell % 10;
    int first = 0, step = 1;
    switch (direction) {
    case 0:
        first = row * 10;
        step = 1;
        break;
    case 1:
        first = column;
        step = 10;
        break;
    case 2:
        first = cell - 11 * std::min(row, column);
        step = 11;
        break;
    default:
        first = cell - 9 * std::min(row, 9 - column);
        step = 9;
        break;
    }
    Cells line;
    // Each line runs until it leaves the board at the bottom or at a side.
    for (int c = first; c < kCells; c += step) {
        line.cell[line.count++] = static_cast<int16_t>(c);
        const int nextColumn = (c + step) % 10;
        if ((step == 1 && nextColumn == 0) || (step == 11 && nextColumn == 0) || (step == 9 && nextColumn == 9))
            break;
    }
    return line;
}

Cells findRun(const Board &board, const Cells &line, int16_t colour) {
    Cells run;
    for (int16_t c : line) {
        if (board[c] == colour || board[c] == code::Joker) {
            run.cell[run.count++] = c;
        } else if (run.count >= kShortestLine) {
            return run;
        } else {
            run.count = 0;
        }
    }
    if (run.count < kShortestLine)
        run.count = 0;
    return run;
}

int32_t points(int length) {
    static constexpr std::array<int32_t, 6> kPoints{10, 15, 20, 30, 40, 50};
    return kPoints[std::clamp(length, kShortestLine, 10) - kShortestLine];
}

Found check(const Board &board, int target) {
    Found found;
    const int16_t colour = board[target];
    for (int direction = 0; direction < kDirections && isChicken(colour); ++direction) {
        const Cells line = through(direction, target);
        Cells run;
        if (colour == code::Joker) {
            for (int16_t c = 0; c < code::Colours && run.count == 0; ++c)
                run = findRun(board, line, c);
        } else {
            run = findRun(board, line, colour);
        }
        if (run.count == 0)
            continue;
        found.points += points(run.count);
        ++found.lines;
        for (int16_t cell : run)
            add(found, cell, board[cell]);
    }
    return found;
}

Found blast(const Board &board, int target) {
    Found found;
    found.lines = 1;
    const int column = target % kColumns, row = target / kColumns;
    for (const Offset &o : kBlast) {
        const int c = column + o.column, r = row + o.row;
        if (c < 0 || c >= kColumns || r < 0 || r >= kColumns)
            continue;
        const int cell = r * kColumns + c;
        if (cell == target)
            add(found, cell, power::Ghost);
        else if (isChicken(board[cell]))
            add(found, cell, board[cell]);
    }
    return found;
}

int32_t withLineBonus(int32_t points, int lines) {
    if (lines > 1)
        points += Fix((lines - 1) * points * 0.5);
    return points;
}

} // namespace lines
