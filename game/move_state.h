// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Where a move stands (`moveState`).
namespace move_state {
constexpr int16_t Resting = 0;   // nothing selected
constexpr int16_t Selected = 1;  // a chicken waits for its target
constexpr int16_t Searching = 2; // the route is being searched
// The chicken walks, lands and, when it made a line, dances until the removal.
constexpr int16_t Moving = 3;
} // namespace move_state
