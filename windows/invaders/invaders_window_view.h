// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"
#include "platform/qt_clock.h"

#include <QDialog>

class MainWindow;
struct Services;
class InvadersWindow;

// The mini-game's window: a fixed client area that paints the core's panels
// and passes the mouse on. The ship follows the pointer, so the pointer itself
// is hidden over the field. The arrow keys steer the ship as the pointer
// would and the space bar fires, for players who prefer the keyboard.
class InvadersWindowView : public QDialog {
    Q_OBJECT
public:
    explicit InvadersWindowView(InvadersWindow &core, QWidget *owner = nullptr);

    // Opens the mini-game modally over the main window and waits until the
    // player closes it; nothing of it stays behind.
    static void open(MainWindow &main, const Services &services, QWidget *owner);

    // Repaints what the core changed since the last call.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void paintPanel(QPainter &painter, const Panel &panel);
    void paintBar(QPainter &painter);
    void paintShot(QPainter &painter);

    InvadersWindow &core_;
    // The strips' frames run on a clock of the window's own: their ticks have
    // nothing to show in the main window, which looks for changes after
    // every tick of the game's clock.
    QtClock frameClock_;
    const Picture field_;
    PanelPainter painter_;
};
