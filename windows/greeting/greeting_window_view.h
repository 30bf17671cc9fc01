// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"
#include "platform/qt_clock.h"

#include <QDialog>

class GreetingWindow;
struct Services;

// The greeting's window: exactly as large as its pictures, showing the one
// the core has up; a click or a key closes it.
class GreetingWindowView : public QDialog {
    Q_OBJECT
public:
    GreetingWindowView(GreetingWindow &core, QWidget *owner = nullptr);

    // Opens the greeting modally over the main window and waits until it closes.
    static void open(const Services &services, QWidget *owner);

    void refresh();
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    GreetingWindow &core_;
    QtClock frameClock_; // the greeting's pictures have no frames to run
    PanelPainter painter_;
};
