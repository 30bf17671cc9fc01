// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <QtMath>

#include <gtest/gtest.h>

#include <functional>

// Where a window paints a caption: the device pixels that differ between the
// window painted with the caption and without it (`bare`).
struct CaptionInk {
    QRect ink;
    QImage bare;
};

inline CaptionInk captionInk(QWidget &widget, const std::function<void(const QString &)> &setCaption,
                             const QString &caption) {
    setCaption(QString());
    CaptionInk result{QRect(), widget.grab().toImage()};
    setCaption(caption);
    const QImage shown = widget.grab().toImage();

    setCaption(QString());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != result.bare.pixel(x, y))
                result.ink |= QRect(x, y, 1, 1);
    return result;
}

// A caption too big for its room is cut at the room's edges, so its ink ends
// right there: the ink must lie inside the room (in logical pixels, on a
// screen of `ratio`), clear of its edges, except the edge the caption is
// aligned to, which a letter's overhang may reach or pass by a pixel.
inline void expectUncut(const QRect &ink, const QRect &room, qreal ratio, Qt::Alignment align) {
    const QRect device = QRectF(QPointF(room.topLeft()) * ratio, QSizeF(room.size()) * ratio).toAlignedRect();
    ASSERT_FALSE(ink.isEmpty()) << "the caption shows";
    SCOPED_TRACE(testing::Message() << "ink " << ink.x() << ", " << ink.y() << ", " << ink.width() << " x "
                                    << ink.height() << " in " << device.x() << ", " << device.y() << ", "
                                    << device.width() << " x " << device.height());
    const int overhang = qCeil(ratio);
    EXPECT_GT(ink.top(), device.top());
    EXPECT_LT(ink.bottom(), device.bottom());
    if (align & Qt::AlignLeft) {
        EXPECT_GE(ink.left(), device.left() - overhang);
    } else {
        EXPECT_GT(ink.left(), device.left());
    }
    if (align & Qt::AlignRight) {
        EXPECT_LE(ink.right(), device.right() + overhang);
    } else {
        EXPECT_LT(ink.right(), device.right());
    }
}
