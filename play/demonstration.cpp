#include "game/form1.h"

#include "platform/random_source.h"

#include <cmath>

namespace {

constexpr int16_t kIdleTicksToShow = 30; // five minutes of the ten-second idle watch

int roundedCell(RandomSource &random) { return static_cast<int>(std::lround(random.Rnd() * 99)); }

} // namespace

// The idle watch: five minutes without a press on a cell start the demonstration.
void Form1::TimerShow_Timer() {
    ++idleTicks;
    if (idleTicks > 1000)
        idleTicks = 500;
    if (idleTicks >= kIdleTicksToShow && showMode == 0) {
        Timer4->setEnabled(true);
        showMode = kTrue;
        mnuOptions[4].checked = true;
    }
}

// The demonstration plays with pictures only; the board stays as it is, so
// RestoreGame can bring it back.
void Form1::Timer4_Timer() {
    if (busyTimer4)
        return;
    busyTimer4 = kTrue;

    RandomSource &random = services().random;
    const int shown = Fix(random.Rnd() * 99);
    const int look = static_cast<int>(std::lround(random.Rnd() * 9));
    [&] {
        if (board[shown] == code::Stone)
            return;
        Polje[shown].show(pictures::MoveImage(look));
        const int cleared = roundedCell(random);
        if (board[cleared] == code::Stone)
            return;
        Polje[cleared].clear();
        const int started = roundedCell(random);
        if (board[started] == code::Stone)
            return;
        Polje[started].animated = true;
        const int stopped = roundedCell(random);
        if (board[stopped] != code::Stone)
            Polje[stopped].animated = false;
    }();

    busyTimer4 = 0;
}

// Redraws every cell from the board, dropping whatever marks were left, and
// ends the demonstration.
void Form1::RestoreGame() {
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = board[cell];
        if (c == code::Stone)
            continue;
        Panel &panel = Polje[cell];
        if (c < 0 || c > 50) {
            board[cell] = code::Empty;
            panel.animated = false;
            panel.clear();
            continue;
        }
        panel.show(pictures::OrgImage(superKind[cell] != power::None ? superKind[cell] : c));
        panel.animated = moveState == 1 && cell == selected;
    }
    Timer4->setEnabled(false);
    showMode = 0;
    mnuOptions[4].checked = false;
    idleTicks = 0;
}
