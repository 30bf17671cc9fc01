// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QString>

#include <cstdint>

// A picture strip: frames of equal width side by side. The core only needs the
// name and the frame count; the windows render the strip from the SVG of the
// same name under ":/pictures/".
struct Picture {
    QString name;
    int16_t frames = 0;
    QSize strip;
    bool once = false; // an animation that plays through once and holds its last frame

    bool isNull() const { return name.isEmpty(); }
    QSize frameSize() const { return frames > 0 ? QSize(strip.width() / frames, strip.height()) : QSize(); }
    bool operator==(const Picture &other) const { return name == other.name; }
};
