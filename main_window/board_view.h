// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class MainWindowCore;

// What the board's accessible interface needs of the widget that paints the
// board: the game it shows, where an area of the board lies on the screen and
// the cell under the keyboard's cursor; and the click on the re-draw button.
// The widget answers; the accessible interface never reaches into it.
class BoardView {
public:
    virtual ~BoardView() = default;

    virtual const MainWindowCore &form() const = 0;
    // Where an area of the board's own 640 x 500 pixels lies on the screen.
    virtual QRect onScreen(const QRect &boardArea) const = 0;
    // The cell the keyboard's cursor stands on; -1 while the cursor is hidden.
    virtual int cursorCell() const = 0;
    // What a click on the re-draw button does; nothing while it is away.
    virtual void clickRedraw() = 0;
};
