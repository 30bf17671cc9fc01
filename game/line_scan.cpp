#include "game/line_scan.h"

#include <algorithm>

namespace lines {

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

} // namespace lines
