// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/selection_mark.h"

#include "game/layout.h"
#include "main_window/main_window_core.h"

#include <QPainter>
#include <QRadialGradient>

SelectionMark::SelectionMark(const MainWindowCore &form, std::function<void(QRect)> changed)
    : form_(form), changed_(std::move(changed)) {}

QRect SelectionMark::area() const {
    if (cell_ < 0)
        return {};
    return QRect(layout::cellOrigin(cell_), QSize(layout::kCellSize, layout::kCellSize));
}

void SelectionMark::sync() {
    const bool waiting = form_.moveState == move_state::Selected && form_.selected >= 0 && form_.selected < kCells &&
                         isChicken(form_.board[form_.selected]);
    const int now = waiting ? form_.selected : -1;
    if (now == cell_)
        return;
    changed_(repaintArea());
    cell_ = now;
    changed_(repaintArea());
}

// The glow's soft edge reaches into the device pixel the cell's border
// shares with its neighbour where that border falls between device pixels.
QRect SelectionMark::repaintArea() const { return area().isEmpty() ? QRect() : area().adjusted(-1, -1, 1, 1); }

void SelectionMark::paint(QPainter &painter) const {
    if (cell_ < 0)
        return;
    const QRectF cell(area());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A warm glow over the whole cell, strongest under the chicken.
    QRadialGradient glow(cell.center() + QPointF(0, cell.height() * 0.15), cell.width() * 0.55);
    glow.setColorAt(0.0, QColor(255, 246, 170, 210));
    glow.setColorAt(0.6, QColor(255, 214, 90, 120));
    glow.setColorAt(1.0, QColor(255, 214, 90, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRect(cell);
    // The ring at its feet: a dark rim around a light band.
    const QRectF ring(cell.left() + cell.width() * 0.08, cell.top() + cell.height() * 0.62, cell.width() * 0.84,
                      cell.height() * 0.32);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 30, 0, 230), 4.5));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QColor(255, 250, 215), 2.0));
    painter.drawEllipse(ring);
    painter.restore();
}
