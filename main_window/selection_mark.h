// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <functional>

class MainWindowCore;
class QPainter;

// The mark the selected chicken stands on: a glow and a ring at its feet,
// dark edged and light inside, so it reads by brightness and shape as well as
// by colour. It shows while a chicken waits for its target.
class SelectionMark {
public:
    // `changed` is told the board area to repaint when the mark comes, goes or moves.
    SelectionMark(const MainWindowCore &form, std::function<void(QRect)> changed);

    // The cell the mark stands in; -1 for none.
    int cell() const { return cell_; }
    // Where it is painted, in board pixels; empty for none.
    QRect area() const;
    // Follows the core's selection.
    void sync();
    // Paints it; the board draws the chickens over it.
    void paint(QPainter &painter) const;

private:
    QRect repaintArea() const;

    const MainWindowCore &form_;
    std::function<void(QRect)> changed_;
    int cell_ = -1;
};
