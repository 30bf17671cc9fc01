// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_scale.h"

#include "game/layout.h"

#include <algorithm>
#include <cmath>

// A non-positive ratio falls back to 1. The factor is the smaller of the two fits: a 1280 x 500
// widget gives min(2, 1) = 1 and a horizontal offset of 320. The test !(factor_ > 0) also catches
// NaN from a zero-sized board.
BoardScale::BoardScale(QSize widget, qreal devicePixelRatio) : ratio_(devicePixelRatio > 0 ? devicePixelRatio : 1) {
    const QSize board = layout::kClientArea;
    factor_ = std::min(qreal(widget.width()) / board.width(), qreal(widget.height()) / board.height());
    if (!(factor_ > 0))
        factor_ = 1;
    // Offsets are floored onto the device-pixel grid: at ratio 1.5, an offset of 10.5 becomes
    // floor(15.75) / 1.5 = 10.
    const auto whole = [this](qreal x) { return std::floor(x * ratio_) / ratio_; };
    offset_ = QPointF(whole((widget.width() - board.width() * factor_) / 2),
                      whole((widget.height() - board.height() * factor_) / 2));
}

QTransform BoardScale::transform() const {
    return QTransform::fromTranslate(offset_.x(), offset_.y()).scale(factor_, factor_);
}

QRect BoardScale::boardArea() const { return toWidget(QRect(QPoint(0, 0), layout::kClientArea)); }

QRect BoardScale::coveredArea() const {
    const QRectF area = transform().mapRect(QRectF(QPointF(0, 0), QSizeF(layout::kClientArea)));
    // Rounding left and top up and right and bottom down keeps only pixels the board covers
    // completely. The - 1 accounts for QRect's bottom-right corner being inclusive.
    return QRect(QPoint(int(std::ceil(area.left())), int(std::ceil(area.top()))),
                 QPoint(int(std::floor(area.right())) - 1, int(std::floor(area.bottom())) - 1));
}

QPoint BoardScale::toBoard(QPointF widgetPoint) const {
    const QPointF board = (widgetPoint - offset_) / factor_;
    // Flooring rather than truncating keeps points left of or above the board negative.
    return QPoint(static_cast<int>(std::floor(board.x())), static_cast<int>(std::floor(board.y())));
}

QRect BoardScale::toWidget(const QRect &boardArea) const {
    if (boardArea.isEmpty())
        return {};
    return transform().mapRect(QRectF(boardArea)).toAlignedRect();
}

QRect BoardScale::toBoard(const QRect &widgetArea) const {
    if (widgetArea.isEmpty())
        return {};
    return transform().inverted().mapRect(QRectF(widgetArea)).toAlignedRect();
}

// The point is rounded in device pixels and then mapped back to board coordinates.
QPointF BoardScale::snapped(QPointF boardPoint) const {
    const QPointF device = (offset_ + boardPoint * factor_) * ratio_;
    const QPointF whole(std::round(device.x()), std::round(device.y()));
    return (whole / ratio_ - offset_) / factor_;
}
