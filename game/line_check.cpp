// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/line_scan.h"
#include "game/playfield.h"
#include "game/saturating.h"

#include <limits>

void Playfield::checkLines(bool walkGoesOn) {
    blastDone = 0;
    const bool ghost = movingKind == power::Ghost;
    // A Ghost on the move blasts the area around the target; any other chicken checks its four
    // lines.
    const lines::Found found = ghost ? lines::blast(board, target) : lines::check(board, target);

    // Each chicken shows its dance and waits for the removal timer to take it.
    for (const lines::Mark &mark : found) {
        cellPanels[mark.cell].show(pictures::walking(mark.picture));
        cellPanels[mark.cell].animated = true;
        // The marked cells are held as RemovalPending until the removal timer clears them.
        board[mark.cell] = code::RemovalPending;
    }
    // Each Ghost landing uses up one Ghost from the stock.
    if (ghost) {
        const int entry = power::stockIndex(power::Ghost);
        --superStock[entry];
        showStock();
        blastDone = 1;
        movingKind = power::None;
    }

    // A chicken dropped while another walks leaves the move to the walk.
    if (found.lines == 0) {
        if (!walkGoesOn)
            moveState = move_state::Resting;
    } else {
        // The target cell is also set for removal and the timer is started, even when it is
        // already among the marks.
        cellPanels[target].animated = true;
        board[target] = code::RemovalPending;
        removalTimer->setEnabled(true);
    }

    // A blast brings no points, so a Ghost landing, like a move with no line, resets the streak.
    if (found.points <= 0) {
        streak = 0;
        return;
    }
    playSound(sounds::Fanfare);
    countOnBoard();
    const int32_t points = lines::withLineBonus(found.points, found.lines);
    // Points still pending from the last line go into the score before the new points become
    // pending.
    if (pendingPoints > 0) {
        score = saturatingAdd(score, pendingPoints);
        pendingPoints = 0;
        showScore();
    }
    if (streak == 0) {
        pendingPoints = saturatingAdd(pendingPoints, points);
        showBonus(QStringLiteral("+ ") + QString::number(points));
    } else {
        // Streak 2 and 30 points add 90 to the pending points and show "3 x 30". The product is
        // worked out in 64 bits before the saturating add.
        pendingPoints = saturatingAdd(pendingPoints, (int64_t{streak} + 1) * points);
        showBonus(QString::number(streak + 1) + QStringLiteral(" x ") + QString::number(points));
    }
    // The streak stops growing at the int16_t maximum.
    if (streak < std::numeric_limits<int16_t>::max())
        ++streak;
}
