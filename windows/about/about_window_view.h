// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"
#include "platform/qt_clock.h"

#include <QDialog>

class MainWindow;
struct Services;
class AboutWindow;
class QPushButton;

// The About window: the main window's background behind the name and version,
// the makers and the button to the home page.
class AboutWindowView : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindowView(AboutWindow &core, QWidget *owner = nullptr);

    // Opens the About window modally over the main window and waits until it closes.
    static void open(const MainWindow &main, const Services &services, QWidget *owner);

    QPushButton *homeButton() const { return button_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AboutWindow &core_;
    QtClock frameClock_; // the strip's frames need no look at the main window
    PanelPainter painter_;
    QPushButton *button_;
};
