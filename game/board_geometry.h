// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board is a square of cells numbered row by row from the top left.
constexpr int kColumns = 10; // and as many rows
constexpr int kLastColumn = kColumns - 1;
constexpr int kCells = kColumns * kColumns;

// What a cell number changes by, one cell in each direction.
namespace board_step {
constexpr int Right = 1;
constexpr int Down = kColumns;
constexpr int DownRight = kColumns + 1; // along a falling diagonal
constexpr int DownLeft = kColumns - 1;  // along a rising diagonal, read downward
} // namespace board_step
