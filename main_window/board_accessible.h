// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

#include <vector>

class BoardView;
class Form1;

// What assistive technology is told about the painted board: one child per
// cell ("row 3, column 5: red chicken"), the queue, the score, the counters
// of the powers and the statistics, the clean-time countdown and the re-draw
// button, each with a name and a value in the player's language. The cell
// under the keyboard's cursor is the focused child.
class BoardAccessible : public QAccessibleWidget {
public:
    // `widget` paints the board and is `view`.
    BoardAccessible(QWidget *widget, const BoardView &view);
    ~BoardAccessible() override;
    BoardAccessible(const BoardAccessible &) = delete;
    BoardAccessible &operator=(const BoardAccessible &) = delete;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // Makes every widget that is a BoardView speak through this interface;
    // call once before any window opens.
    static void install();
    // Tells a listening screen reader that the cursor stands on `cell` of the board `widget` paints.
    static void announceCell(QWidget *widget, int cell);

private:
    const BoardView &view_;
    const Form1 &form_;
    std::vector<QAccessible::Id> items_; // registered with QAccessible, which owns them
};
