// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/cell_codes.h"

#include <array>
#include <cstdint>

// Ranks the nine colours by how many of each are on the board, fewest first:
// colours are taken one by one, the smallest count first and the lowest colour
// on a tie; the k-th taken gets rank k unless its count equals that of the
// colour taken just before it, whose rank it then shares.
std::array<int16_t, code::Colours> rankColours(const std::array<int16_t, 11> &boardCount);
