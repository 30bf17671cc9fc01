// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The game's counters stop at the top (or bottom) of their width instead of
// wrapping: a score, a count or a stock that a saved game brought in at its
// limit stays there as it grows.
template <typename Int> constexpr Int saturatingAdd(Int value, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    return static_cast<Int>(std::clamp<int64_t>(sum, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()));
}
