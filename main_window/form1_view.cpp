// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/form1_view.h"

#include "game/layout.h"
#include "main_window/board_accessible.h"
#include "main_window/form1.h"
#include "main_window/form1_canvas_view.h"
#include "platform/strip_renderer.h"

#include <QCoreApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>

Form1View::Form1View(Form1 &form, Clock &clock) : form_(form), canvas_(new Form1Canvas(form, clock, this)) {
    BoardAccessible::install();
    setCentralWidget(canvas_);
    // The board holds the keyboard focus (the hidden cmdTmp of the design):
    // the menu bar hands it back there after its keyboard navigation, rather
    // than keep it and take typed letters for its access keys.
    canvas_->setFocusPolicy(Qt::ClickFocus);
    canvas_->setFocus();
    connect(canvas_, &Form1Canvas::cursorMoved, this,
            [this](int cell) { BoardAccessible::announceCell(canvas_, cell); });
    // The Joker, in all its colours, stands for the game on the desktop.
    StripRenderer renderer;
    setWindowIcon(QIcon(renderer.strip(pictures::OrgImage(code::Joker), 4)));
    refresh();
}

void Form1View::refresh() {
    if (windowTitle() != form_.caption)
        setWindowTitle(form_.caption);
    canvas_->refresh();
}

// Sized and centred once, when it first appears; later show events (a
// restore from the taskbar, say) leave it as the player put it.
void Form1View::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen *screen = this->screen()) {
        resize(openingSize(screen->availableGeometry().size()));
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    }
}

QSize Form1View::openingSize(QSize available) const {
    const QSize chrome = size() - canvas_->size();
    const QSize frame = frameGeometry().size() - size();
    const QSize room = available - chrome - frame;
    const QSize board = layout::kClientArea.scaled(room, Qt::KeepAspectRatio).boundedTo(layout::kClientArea);
    return board + chrome;
}

void Form1View::closeEvent(QCloseEvent *event) {
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}
