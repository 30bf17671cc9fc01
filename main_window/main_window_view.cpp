// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_view.h"

#include "game/layout.h"
#include "main_window/board_accessible.h"
#include "main_window/main_window_canvas.h"
#include "main_window/main_window_core.h"
#include "platform/strip_renderer.h"

#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>

MainWindowView::MainWindowView(MainWindowCore &form, Clock &clock)
    : form_(form), canvas_(new MainWindowCanvas(form, clock, this)) {
    BoardAccessible::install();
    setCentralWidget(canvas_);
    // The board holds the keyboard focus (the hidden focusHolder of the design):
    // the menu bar hands it back there after its keyboard navigation, rather
    // than keep it and take typed letters for its access keys.
    canvas_->setFocusPolicy(Qt::ClickFocus);
    canvas_->setFocus();
    connect(canvas_, &MainWindowCanvas::cursorMoved, this,
            [this](int cell) { BoardAccessible::announceCell(canvas_, cell); });
    // The Joker, in all its colours, stands for the game on the desktop.
    StripRenderer renderer;
    setWindowIcon(QIcon(renderer.strip(pictures::resting(code::Joker), 4)));
    refresh();
}

void MainWindowView::refresh() {
    if (windowTitle() != form_.caption)
        setWindowTitle(form_.caption);
    canvas_->refresh();
}

// Sized and centred when it first appears; later show events (a restore
// from the taskbar, say) leave it as the player put it.
void MainWindowView::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (fittedFrame_)
        return;
    fitToScreen();
}

// A window manager tells the size of its frame, title bar included, only once
// the window is on the screen (by its first paint): when the frame then turns
// out to be another than the one the window was fitted with, it is fitted
// again, once, after the event.
bool MainWindowView::event(QEvent *event) {
    const bool handled = QMainWindow::event(event);
    if (fittedFrame_ && !frameKnown_ && windowHandle()) {
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull()) {
            frameKnown_ = true;
            if (frame != *fittedFrame_)
                QMetaObject::invokeMethod(this, &MainWindowView::fitToScreen, Qt::QueuedConnection);
        }
    }
    return handled;
}

void MainWindowView::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

void MainWindowView::fitToScreen() {
    const QScreen *screen = this->screen();
    if (!screen || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    frameKnown_ = frameKnown_ || !frame.isNull();
    fittedFrame_ = frame;
    const QRect available = screen->availableGeometry();
    // At a fractional scale the screen, the frame and the window's place are
    // each rounded to whole pixels: a pixel more on every side keeps the
    // frame's last device pixels on the screen too.
    const qreal ratio = devicePixelRatioF();
    const int rounding = ratio == std::floor(ratio) ? 0 : 1;
    const QMargins room = frame + QMargins(rounding, rounding, rounding, rounding);
    const QSize inside = openingSize(available.size().shrunkBy(room));
    const QSize outer = inside.grownBy(room);
    // Centred, and never with the title bar above the screen's top. The place
    // is the window's own, inside the frame: a window manager puts its frame
    // around that, whenever it comes to handle the request.
    const QPoint corner = available.center() - QPoint(outer.width() / 2, outer.height() / 2);
    const QPoint client(std::max(corner.x(), available.left()) + room.left(),
                        std::max(corner.y(), available.top()) + room.top());
    setGeometry(QRect(client, inside));
}

QSize MainWindowView::openingSize(QSize room) const {
    const QSize chrome = size() - canvas_->size();
    const QSize board = layout::kClientArea.scaled(room - chrome, Qt::KeepAspectRatio).boundedTo(layout::kClientArea);
    return board + chrome;
}

void MainWindowView::closeEvent(QCloseEvent *event) {
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}
