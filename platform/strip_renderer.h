// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture.h"
#include "platform/picture_theme.h"

#include <QHash>
#include <QPair>
#include <QPixmap>

// Turns the SVG source of a picture strip into pixmaps. The strip is rendered at
// its pixel size times the device pixel ratio and carries that ratio, so it stays
// sharp on high-density screens; each (picture, ratio) is rendered only once.
// The strips come in the look shown (picture_theme): when it changes, the
// strips of the old one are dropped and drawn afresh as they are asked for.
class StripRenderer {
public:
    // The whole strip; a null pixmap when the picture or its source is missing.
    QPixmap strip(const Picture &picture, qreal devicePixelRatio);
    // Frame k (0 = leftmost) of the strip; a null pixmap when k is out of range.
    QPixmap frame(const Picture &picture, int k, qreal devicePixelRatio);
    // Where frame k lies in the strip rendered at `devicePixelRatio`; empty when
    // k is out of range. Frame edges are rounded separately so that fractional
    // ratios leave no seams.
    static QRect frameArea(const Picture &picture, int k, qreal devicePixelRatio);

private:
    QHash<QPair<QString, qreal>, QPixmap> cache_;
    picture_theme::Theme theme_ = picture_theme::current();
};
