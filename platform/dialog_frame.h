// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// The secondary windows were laid out by their outer size: the client area
// plus a fixed single border and a title bar. The window system adds its own
// frame around the client area, so the windows ask for the client area that
// such an outer size leaves.
namespace dialog_frame {
constexpr int kBorder = 3; // each side
constexpr int kTitle = 20;

constexpr QSize clientOf(QSize outer) { return {outer.width() - 2 * kBorder, outer.height() - 2 * kBorder - kTitle}; }
} // namespace dialog_frame
