// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPaintDevice;

// The font a caption is painted in: `font` at the preferred size in pixels,
// made smaller, whatever the desktop's font, until the caption's line fits the
// room's height and its width the room's width with a pixel to spare on either
// side. A caption drawn in a rectangle is cut at its edges, so it must fit.
QFont captionFont(QFont font, int preferredPixels, const QString &caption, QSize room, const QPaintDevice *device);
