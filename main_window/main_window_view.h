// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>
#include <QMargins>

#include <optional>

class MainWindowCore;
class MainWindowCanvas;
class Clock;

// The main window, centred, its client area the board's 640 x 500 pixels when
// it opens; the player may resize or maximise it, and the board scales.
class MainWindowView : public QMainWindow {
    Q_OBJECT
public:
    MainWindowView(MainWindowCore &form, Clock &clock);

    MainWindowCanvas *canvas() const { return canvas_; }
    // Brings the window in line with the core after the core changed it.
    void refresh();
    // The window's size, without the window manager's frame, when it opens
    // with `room` pixels inside that frame: the board at its own 640 x 500
    // pixels, or the largest that fits.
    QSize openingSize(QSize room) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    // A switch of the language: the core's captions, read again, are shown.
    void changeEvent(QEvent *event) override;
    // Closing the main window ends the program, whatever else is open.
    void closeEvent(QCloseEvent *event) override;

private:
    // Sizes and centres the window on its screen, its frame included.
    void fitToScreen();

    MainWindowCore &form_;
    // Set before the canvas, whose creation already sends the window events.
    // The frame the window was last fitted with; none before it first showed.
    std::optional<QMargins> fittedFrame_;
    bool frameKnown_ = false;
    MainWindowCanvas *canvas_;
};
