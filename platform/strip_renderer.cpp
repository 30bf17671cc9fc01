// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/strip_renderer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// An SVG that does not load gives a null pixmap; otherwise the whole strip is drawn stretched over
// the device pixels on a transparent ground.
QPixmap render(const Picture &picture, qreal devicePixelRatio, picture_theme::Theme theme) {
    QSvgRenderer svg(picture_theme::sourcePath(picture.name, theme));
    if (!svg.isValid())
        return {};
    // Logical size times ratio, rounded: a 300×40 strip at 1.5 becomes 450×60 pixels.
    const QSize pixels(qRound(picture.strip.width() * devicePixelRatio),
                       qRound(picture.strip.height() * devicePixelRatio));
    QPixmap pixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap StripRenderer::strip(const Picture &picture, qreal devicePixelRatio) {
    if (picture.isNull() || picture.frames < 1 || devicePixelRatio <= 0)
        return {};
    // A change of theme drops every cached strip, since each was drawn from the old theme's file.
    if (theme_ != picture_theme::current()) {
        cache_.clear();
        theme_ = picture_theme::current();
    }
    const QPair<QString, qreal> key(picture.name, devicePixelRatio);
    auto found = cache_.constFind(key);
    if (found != cache_.constEnd())
        return *found;
    QPixmap pixmap = render(picture, devicePixelRatio, theme_);
    // A null result is cached too, so a picture that failed to load is not drawn again until the
    // theme changes.
    cache_.insert(key, pixmap);
    return pixmap;
}

QRect StripRenderer::frameArea(const Picture &picture, int k, qreal devicePixelRatio) {
    if (k < 0 || k >= picture.frames)
        return {};
    const qreal frameWidth = qreal(picture.frameSize().width()) * devicePixelRatio;
    // Both edges are rounded from exact multiples, so frames tile without gaps: a 30-wide frame at
    // 1.25 is 37.5, giving frame 0 as 0..38 and frame 1 as 38..75.
    const int left = qRound(k * frameWidth);
    const int right = qRound((k + 1) * frameWidth);
    return QRect(left, 0, right - left, qRound(picture.strip.height() * devicePixelRatio));
}

QPixmap StripRenderer::frame(const Picture &picture, int k, qreal devicePixelRatio) {
    const QRect area = frameArea(picture, k, devicePixelRatio);
    // An out-of-range frame has an empty area, so the strip is not rendered for it.
    const QPixmap whole = area.isEmpty() ? QPixmap() : strip(picture, devicePixelRatio);
    if (whole.isNull())
        return {};
    QPixmap part = whole.copy(area.left(), 0, area.width(), whole.height());
    part.setDevicePixelRatio(devicePixelRatio);
    return part;
}
