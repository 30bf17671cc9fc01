// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

// How the board's 640 x 500 pixels sit in a window of any size: scaled by one
// factor to the largest size that fits, centred, with bands on the sides the
// shape leaves over. The board's corner falls on a whole device pixel.
class BoardScale {
public:
    BoardScale() = default;
    BoardScale(QSize widget, qreal devicePixelRatio);

    qreal factor() const { return factor_; }
    // Board pixels to the widget's.
    QTransform transform() const;
    // Where the board lies in the widget.
    QRect boardArea() const;
    // The widget pixels the board covers whole; at a scale that is no whole
    // number the board's edges cover the pixels around it only in part.
    QRect coveredArea() const;
    // The board pixel under a point of the widget (outside the board for the bands).
    QPoint toBoard(QPointF widgetPoint) const;
    // The widget pixels that cover a board area, and the other way round.
    QRect toWidget(const QRect &boardArea) const;
    QRect toBoard(const QRect &widgetArea) const;
    // The nearest point to `boardPoint` that falls on a whole device pixel, so a
    // picture rendered for this scale is drawn pixel for pixel.
    QPointF snapped(QPointF boardPoint) const;

private:
    qreal factor_ = 1;
    qreal ratio_ = 1; // device pixels per widget pixel
    QPointF offset_;
};
