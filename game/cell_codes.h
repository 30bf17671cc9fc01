// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What a board entry holds.
namespace code {
constexpr int16_t Empty = -1;
// 0..8 are the nine colours of chicken.
constexpr int16_t Joker = 9;
constexpr int16_t Colours = 9; // codes 0..8
constexpr int16_t SearchMark = 101;
constexpr int16_t Footprint = 103;
constexpr int16_t RemovalPending = 105;
constexpr int16_t Stone = 250;

// Codes above this are marks that a search, a walk or a found line left. The
// stone's code lies above it too, so callers keep stones apart by their place.
constexpr int16_t MarksAbove = 50;
// The sweep of a press starts lower, right above the chickens.
constexpr int16_t PressSweepAbove = 10;
} // namespace code

inline bool isChicken(int16_t c) { return c >= 0 && c <= code::Joker; }
// An empty cell or one that only holds a mark: a drop may fill it unless a stone stands there.
inline bool holdsNoChicken(int16_t c) { return c < 0 || c > code::MarksAbove; }

// Super powers given to a chicken, kept per cell apart from the board.
namespace power {
constexpr int16_t None = 0;
constexpr int16_t Pilot = 10;
constexpr int16_t Ghost = 20;
constexpr int16_t Boxer = 30;
constexpr int16_t Kinds = 3;

// The entry of a power in the stock and in the stock panels: 0 Pilot, 1 Ghost, 2 Boxer.
constexpr int stockIndex(int16_t p) { return p / 10 - 1; }
constexpr int16_t ofStockIndex(int index) { return static_cast<int16_t>((index + 1) * 10); }
// The power a right press turns `p` into: the next one, and after the Boxer none.
constexpr int16_t next(int16_t p) { return p + 10 >= Boxer + 10 ? None : static_cast<int16_t>(p + 10); }
} // namespace power

// Flags hold 0 or -1 unless noted.
constexpr int16_t kTrue = -1;
