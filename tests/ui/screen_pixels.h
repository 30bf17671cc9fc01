// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// What a window leaves on the screen by its repaints, beside what a fresh
// paint of it draws: where the two differ, a repaint missed something.
namespace screen_pixels {

// Paints what the window has asked to repaint, as its next frame would.
inline void paintPending(QWidget &window) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

// What the screen shows of the window now.
inline QImage onScreen(const QWidget &window) {
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window painted afresh as it is.
inline QImage asItIs(QWidget &window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels of `area` (the window's own coordinates) that differ between
// two pictures of the window, at the window's density.
inline int pixelsApartIn(const QImage &a, const QImage &b, const QRect &area, qreal ratio) {
    const QRect device = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
    const QRect inBoth = device & a.rect() & b.rect();
    int apart = 0;
    for (int y = inBoth.top(); y <= inBoth.bottom(); ++y)
        for (int x = inBoth.left(); x <= inBoth.right(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

inline int pixelsApart(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    return pixelsApartIn(a, b, a.rect(), 1);
}

} // namespace screen_pixels
