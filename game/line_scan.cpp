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
// Offsets that fall off the board are skipped in blast().
constexpr std::array<Offset, 9> kBlast{{{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

void add(Found &found, int cell, int16_t picture) {
    found.marks[found.count++] = Mark{static_cast<int16_t>(cell), picture};
}

} // namespace

Cells through(int direction, int cell) {
    using namespace board_step;
    const int row = cell / kColumns, column = cell % kColumns;
    int first = 0, step = Right;
    switch (direction) {
    case 0:
        first = row * kColumns;
        step = Right;
        break;
    case 1:
        first = column;
        step = Down;
        break;
    case 2:
        // The falling diagonal starts min(row, column) steps up and to the left. For example, row
        // 3 column 5 starts at row 0 column 2.
        first = cell - DownRight * std::min(row, column);
        step = DownRight;
        break;
    default:
        // The rising diagonal starts as many steps up and to the right as the nearer of the top
        // edge and the right edge allows.
        first = cell - DownLeft * std::min(row, kLastColumn - column);
        step = DownLeft;
        break;
    }
    Cells line;
    // Each line runs until it leaves the board at the bottom or at a side.
    for (int c = first; c < kCells; c += step) {
        line.cell[line.count++] = static_cast<int16_t>(c);
        const int nextColumn = (c + step) % kColumns;
        // The line ends once the next step would wrap onto the opposite side of the board, and the
        // column walk ends at the bottom through the loop condition.
        if ((step == Right && nextColumn == 0) || (step == DownRight && nextColumn == 0) ||
            (step == DownLeft && nextColumn == kLastColumn))
            break;
    }
    return line;
}

// A Joker counts toward any colour. For colour 2, the cells 2, 2, Joker, 2, 2, 3 give a run of
// five, returned as soon as the 3 breaks it. A shorter run is discarded and the counting starts
// again.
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
    // The table has kColumns - kShortestLine + 1 entries, one per line length. A length of 5
    // scores 10 points, and any length outside the range is clamped to it first.
    static constexpr std::array<int32_t, kColumns - kShortestLine + 1> kPoints{10, 15, 20, 30, 40, 50};
    return kPoints[std::clamp(length, kShortestLine, kColumns) - kShortestLine];
}

Found check(const Board &board, int target) {
    Found found;
    const int16_t colour = board[target];
    // A target that holds no chicken finds nothing.
    for (int direction = 0; direction < kDirections && isChicken(colour); ++direction) {
        const Cells line = through(direction, target);
        Cells run;
        if (colour == code::Joker) {
            // A Joker tries the colours in order and keeps the first that makes a run. It chooses
            // again in each direction, so two directions can use different colours.
            for (int16_t c = 0; c < code::Colours && run.count == 0; ++c)
                run = findRun(board, line, c);
        } else {
            run = findRun(board, line, colour);
        }
        if (run.count == 0)
            continue;
        found.points += points(run.count);
        ++found.lines;
        // Each cell keeps the code it holds on the board, so a Joker dances as a Joker. The target
        // comes once for every line it is in.
        for (int16_t cell : run)
            add(found, cell, board[cell]);
    }
    return found;
}

Found blast(const Board &board, int target) {
    Found found;
    // A blast always counts as one line and carries no points.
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
    // Points 60 over 3 lines add truncated(2 * 60 * 0.5) = 60, giving 120. A single line gets no
    // bonus.
    if (lines > 1)
        points += truncated((lines - 1) * points * 0.5);
    return points;
}

} // namespace lines
