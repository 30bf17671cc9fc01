// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_geometry.h"

#include <QPoint>
#include <QSize>

// The main window's geometry, in pixels of the client area.
namespace layout {
constexpr QSize kClientArea(640, 500);
constexpr int kCellSize = 40;
constexpr int kBoardLeft = 17;
constexpr int kBoardTop = 7;
constexpr int kStatTop = 449;       // statistics panels of the rarest colours sit here
constexpr int kStatStep = 4;        // gap between statistics panels
constexpr int kStatRisePerRank = 2; // each rank up the count stands two pixels taller

constexpr QPoint cellOrigin(int cell) {
    return QPoint((cell % kColumns) * kCellSize + kBoardLeft, (cell / kColumns) * kCellSize + kBoardTop);
}
} // namespace layout
