#include "game/form1.h"
#include "game/path_order.h"

#include <cstdlib>

// A depth-first search that never unmarks a cell: every cell it enters keeps
// code 101 until the caller sweeps, so no cell is entered twice and the
// recursion stays below 100 levels. It returns the first route its direction
// order meets, not the shortest; the chicken walks exactly that route.
void Form1::RacunajPut(int16_t FromP, int16_t OrgP) {
    const DirectionOrder order = directionOrder(FromP, target);
    // Nothing stops a Boxer, so its first choice always leads on toward the target.
    const bool boxer = superKind[selected] == power::Boxer;
    for (int i = 0; i < 4; ++i) {
        const int16_t step = dirStep[order.start + i * order.step];
        const int t = FromP + step;
        // A step sideways must stay in its row, a step up or down change it by one.
        const int rowChange = std::abs(t / 10 - FromP / 10);
        if (rowChange != (std::abs(step) == 10 ? 1 : 0))
            continue;
        if (t == OrgP || t < 0 || t >= kCells)
            continue;
        if (t == target) {
            pathFound = kTrue;
            board[t] = code::SearchMark;
            path[pathDepth] = static_cast<int16_t>(t);
            return;
        }
        if (!boxer && board[t] >= 0)
            continue;
        board[t] = code::SearchMark;
        path[pathDepth] = static_cast<int16_t>(t);
        ++pathDepth;
        RacunajPut(static_cast<int16_t>(t), FromP);
        --pathDepth;
        if (pathFound == kTrue)
            return;
    }
}
