// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"
#include "game/route.h"

#include <algorithm>

// The search runs from `from`, never straight back to `cameFrom`, toward
// `target`. Every cell it entered keeps code::SearchMark until the caller
// sweeps; the route goes into `path` from `pathDepth` on, and `pathFound`
// turns true when the target was reached.
void Playfield::findPath(int16_t from, int16_t cameFrom) {
    // Nothing stops a Boxer, so its first choice always leads on toward the target.
    const bool boxer = superKind[selected] == power::Boxer;
    const Route route = findRoute(board, from, target, boxer, cameFrom);
    for (int i = 0; i < route.markedCount; ++i)
        board[route.marked[i]] = code::SearchMark;
    const int length = std::min<int>(route.length, static_cast<int>(path.size()) - pathDepth);
    std::copy_n(route.cells.begin(), std::max(length, 0), path.begin() + pathDepth);
    if (route.found)
        pathFound = kTrue;
}
