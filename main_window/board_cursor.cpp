// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_cursor.h"

#include "game/layout.h"
#include "main_window/main_window_core.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Pixels the frame reaches beyond its cell, so it stays clear of the chicken.
constexpr int kFrameOutset = 1;
} // namespace

BoardCursor::BoardCursor(MainWindowCore &form, QObject &board, std::function<void(QRect)> changed,
                         std::function<void()> pressed)
    : QObject(&board), form_(form), changed_(std::move(changed)), pressed_(std::move(pressed)) {
    board.installEventFilter(this);
}

QRect BoardCursor::frameArea() const {
    if (cell_ < 0)
        return {};
    const QRect cell(layout::cellOrigin(cell_), QSize(layout::kCellSize, layout::kCellSize));
    return cell.adjusted(-kFrameOutset, -kFrameOutset, kFrameOutset, kFrameOutset);
}

// Two frames, a dark one outside a light one, read on the light grass and on
// a dark chicken alike.
void BoardCursor::paint(QPainter &painter) const {
    if (!shown_)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(frameArea()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(40, 24, 8, 220), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(QPen(QColor(255, 236, 120), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
    painter.restore();
}

bool BoardCursor::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        show(cell_, false);
        return false;
    case QEvent::KeyPress:
        return takeKey(*static_cast<const QKeyEvent *>(event));
    default:
        return false;
    }
}

bool BoardCursor::takeKey(const QKeyEvent &key) {
    // With Alt or Ctrl a key belongs to the menus.
    if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const bool shift = key.modifiers() & Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Left:
        moveBy(-1, 0);
        return true;
    case Qt::Key_Right:
        moveBy(1, 0);
        return true;
    case Qt::Key_Up:
        moveBy(0, -1);
        return true;
    case Qt::Key_Down:
        moveBy(0, 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(shift ? MainWindowCore::kRightButton : MainWindowCore::kLeftButton);
        return true;
    case Qt::Key_F2:
        givePower(power::Pilot);
        return true;
    case Qt::Key_F3:
        givePower(power::Ghost);
        return true;
    case Qt::Key_F4:
        givePower(power::Boxer);
        return true;
    case Qt::Key_F5:
        if (form_.redrawButton.visible)
            form_.redrawClicked();
        pressed_();
        return true;
    default:
        return false;
    }
}

// The first key shows the cursor where it stood (the top-left cell at first);
// from then on the arrows move it and it stops at the board's edges.
void BoardCursor::moveBy(int across, int down) {
    if (cell_ < 0 || !shown_) {
        show(std::max(cell_, 0), true);
        return;
    }
    const int column = std::clamp(cell_ % kColumns + across, 0, kLastColumn);
    const int row = std::clamp(cell_ / kColumns + down, 0, kLastColumn);
    show(row * kColumns + column, true);
}

void BoardCursor::press(int button) {
    if (cell_ < 0 || !shown_) {
        moveBy(0, 0);
        return;
    }
    form_.presses().press(cell_, button);
    pressed_();
}

// As many right presses as it takes to reach the power, the way a player
// steps through them with the mouse; none when the power is out of stock or
// the chicken cannot take a power now.
void BoardCursor::givePower(int16_t kind) {
    if (cell_ < 0 || !shown_ || form_.superStock[power::stockIndex(kind)] <= 0)
        return;
    const auto has = [this, kind] {
        return form_.superKind[cell_] == kind && form_.moveState == move_state::Selected && form_.selected == cell_;
    };
    // A full round of the powers and back to a plain chicken.
    for (int step = 0; step <= power::Kinds && !has(); ++step) {
        const auto before = std::make_pair(form_.superKind[cell_], form_.moveState);
        form_.presses().press(cell_, MainWindowCore::kRightButton);
        if (std::make_pair(form_.superKind[cell_], form_.moveState) == before)
            break;
    }
    pressed_();
}

void BoardCursor::show(int cell, bool shown) {
    if (cell == cell_ && shown == shown_)
        return;
    const QRect before = shown_ ? frameArea() : QRect();
    cell_ = cell;
    shown_ = shown;
    changed_(before);
    if (shown_)
        changed_(frameArea());
}
