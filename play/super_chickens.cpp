#include "game/form1.h"

// A right press steps the chicken through the powers in stock, Pilot, Ghost,
// Boxer, and then back to a plain chicken. It never spends stock.
void Form1::Rotate(int cell) {
    const bool noStock = superStock[0] == 0 && superStock[1] == 0 && superStock[2] == 0;
    for (;;) {
        superKind[cell] = static_cast<int16_t>(superKind[cell] + 10);
        if (superKind[cell] >= 40)
            superKind[cell] = power::None;
        if (noStock) {
            superKind[cell] = power::None;
            selected = static_cast<int16_t>(cell);
        }
        // Back to plain: the press goes on as a press on the selected chicken,
        // which drops the selection.
        if (superKind[cell] == power::None) {
            moveState = 1;
            return;
        }
        if (superStock[superKind[cell] / 10 - 1] != 0) {
            moveState = 0;
            playSound(112);
            return;
        }
    }
}

// In clean time every press takes away what stands in the cell.
void Form1::Remove(int cell) {
    board[cell] = code::Empty;
    superKind[cell] = power::None;
    Polje[cell].animated = false;
    Polje[cell].clear();
    playSound(122);
}
