#include "game/form1.h"
#include "game/route.h"

// The search runs from `FromP`, never straight back to `OrgP`, toward
// `target`. Every cell it entered keeps code::SearchMark until the caller
// sweeps; the route goes into `path` from `pathDepth` on, and `pathFound`
// turns true when the target was reached.
void Form1::RacunajPut(int16_t FromP, int16_t OrgP) {
    // Nothing stops a Boxer, so its first choice always leads on toward the target.
    const bool boxer = superKind[selected] == power::Boxer;
    const Route route = findRoute(board, FromP, target, boxer, OrgP);
    for (int i = 0; i < route.markedCount; ++i)
        board[route.marked[i]] = code::SearchMark;
    for (int i = 0; i < route.length && pathDepth + i < static_cast<int>(path.size()); ++i)
        path[pathDepth + i] = route.cells[i];
    if (route.found)
        pathFound = kTrue;
}
