#include "game/form1.h"
#include "game/line_scan.h"
#include "platform/random_source.h"
#include "assets/picture_catalog.h"

#include <limits>

namespace {

// The Ghost's blast: its own cell first, then round it from the right, anticlockwise.
struct Offset {
    int column;
    int row;
};
constexpr std::array<Offset, 9> kBlast{{{0, 0}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

} // namespace

void Form1::Proveri() {
    blastDone = 0;
    int16_t linesFound = 0;
    int32_t points = 0;

    // The chicken shows its dance and waits for the removal timer to take it.
    auto markForRemoval = [this](int cell, int pictureCode) {
        Polje[cell].show(pictures::MoveImage(pictureCode));
        Polje[cell].animated = true;
        board[cell] = code::RemovalPending;
    };

    if (movingKind == power::Ghost) {
        const int column = target % 10, row = target / 10;
        for (const Offset &o : kBlast) {
            const int c = column + o.column, r = row + o.row;
            if (c < 0 || c > 9 || r < 0 || r > 9)
                continue;
            const int cell = r * 10 + c;
            if (cell == target)
                markForRemoval(cell, power::Ghost);
            else if (isChicken(board[cell]))
                markForRemoval(cell, board[cell]);
        }
        --superStock[1];
        Alat[1].caption = QString::number(superStock[1]);
        blastDone = 1;
        movingKind = 0;
        linesFound = 1;
    } else {
        // Every direction sees the board as it was before any line was marked,
        // so a target shared by two lines counts in both.
        const Board before = board;
        const int16_t colour = before[target];
        for (int direction = 0; direction < lines::kDirections && isChicken(colour); ++direction) {
            const lines::Cells line = lines::through(direction, target);
            lines::Cells run;
            if (colour == code::Joker) {
                // A Joker takes the first colour that makes a line with it.
                for (int16_t c = 0; c <= 8 && run.count == 0; ++c)
                    run = lines::findRun(before, line, c);
            } else {
                run = lines::findRun(before, line, colour);
            }
            if (run.count == 0)
                continue;
            points += lines::points(run.count);
            ++linesFound;
            for (int16_t cell : run)
                markForRemoval(cell, before[cell]);
        }
    }

    if (linesFound == 0) {
        moveState = 0;
    } else {
        Polje[target].animated = true;
        board[target] = code::RemovalPending;
        Timer2->setEnabled(true);
    }

    if (points <= 0) {
        streak = 0;
        return;
    }
    playSound(120);
    CalcOnBoard();
    if (linesFound > 1)
        points += Fix((linesFound - 1) * points * 0.5);
    if (pendingPoints > 0) {
        Score += pendingPoints;
        pendingPoints = 0;
        labScore.caption = QString::number(Score);
    }
    if (streak == 0) {
        pendingPoints += points;
        labPlus.caption = QStringLiteral("+ ") + QString::number(points);
    } else {
        pendingPoints += (streak + 1) * points;
        labPlus.caption = QString::number(streak + 1) + QStringLiteral(" x ") + QString::number(points);
    }
    // A fresh caption gets the whole of its effect; its end banks the points.
    labPlus.captionEffect = 2;
    labPlusEffect->setEnabled(false);
    labPlusEffect->setEnabled(true);
    if (streak < std::numeric_limits<int16_t>::max())
        ++streak;
}
