// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/painted_accessible.h"

#include <QAccessibleWidget>

class BoardView;
class MainWindowCore;

// What assistive technology is told about the painted board: one child per
// cell ("row 3, column 5: red chicken"), the queue, the score, the counters
// of the powers and the statistics, the clean-time countdown and the re-draw
// button, each named with what it shows in the player's language ("Score:
// 1234"), since a screen reader speaks a label's name and nothing else. The
// cell under the keyboard's cursor is the focused child.
class BoardAccessible : public QAccessibleWidget {
public:
    // `widget` paints the board and is `view`.
    BoardAccessible(QWidget *widget, BoardView &view);

    int childCount() const override { return items_.count(); }
    QAccessibleInterface *child(int index) const override { return items_.at(index); }
    int indexOfChild(const QAccessibleInterface *child) const override { return items_.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override { return items_.at(x, y); }
    QAccessibleInterface *focusChild() const override;

    // Makes every widget that is a BoardView speak through this interface;
    // call once before any window opens.
    static void install();
    // Tells a listening screen reader that the cursor stands on `cell` of the board `widget` paints.
    static void announceCell(QWidget *widget, int cell);
    // Tells a listening screen reader what changed on the board `widget`
    // paints: a new score, a new queue, a count, a cell. Costs nothing while
    // no assistive technology listens.
    static void announceChanges(QWidget *widget);

private:
    BoardView &view_;
    const MainWindowCore &form_;
    PaintedItems items_;
};
