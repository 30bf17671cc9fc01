// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/caption_font.h"

#include <QFontMetricsF>

namespace {

// The smallest font a caption is still read in, in pixels.
constexpr int kSmallestPixels = 6;

} // namespace

QFont captionFont(QFont font, int preferredPixels, const QString &caption, QSize room, const QPaintDevice *device) {
    for (int pixels = preferredPixels; pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font, device);
        if (metrics.height() <= room.height() && metrics.horizontalAdvance(caption) <= room.width() - 2)
            break;
    }
    return font;
}
