// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

// The walk: the chicken moves one cell per tick of Timer1. Nothing waits in a
// loop; each tick takes the next step, and a tick that came late still takes
// only one.

namespace {

// The chicken stands on its target, animated, for this many ticks before it lands.
constexpr int16_t kTicksOnTarget = 5;

} // namespace

void Form1::startMove() {
    const int16_t power = superKind[selected];
    Panel &carrier = Polje[kCarrier];
    carrier.animated = false;
    carrier.show(power != power::None ? pictures::OrgImage(power) : pictures::MoveImage(board[selected]));
    board[kCarrier] = board[selected];
    board[selected] = code::Empty;
    Polje[selected].clear();
    moveState = move_state::Moving;
    movingKind = power;

    walking_ = true;
    arrivals_ = 0;
    ++moveSerial_;
    lastTick = tick;
    Timer1->setEnabled(true);
}

bool Form1::walkRunning() const { return walking_; }

void Form1::advanceWalk() {
    if (!walking_ || tick == lastTick)
        return;
    lastTick = tick;

    if (arrivals_ == 0 && walkPos > 0)
        leaveCell(path[walkPos - 1], path[walkPos]);

    if (path[walkPos] == target) {
        ++arrivals_;
        Polje[target].animated = true;
        if (arrivals_ > kTicksOnTarget) {
            arrive();
            return;
        }
    }

    // Cells on the way keep their animation off, so the chicken shows still
    // until it stands on its target.
    Polje[path[walkPos]].show(Polje[kCarrier].picture);
    if (arrivals_ == 0)
        ++walkPos;
}

// The cell just left gets the footprint of the step taken from it, read from
// the option at every step so that switching it mid-walk shows at once.
void Form1::leaveCell(int prev, int next) {
    Panel &panel = Polje[prev];
    if (mnuOptions[option::Footprints].checked) {
        if (next == prev + 1)
            panel.show(pictures::Trag_desno());
        else if (next == prev - 1)
            panel.show(pictures::Trag_levo());
        else if (next == prev - kColumns)
            panel.show(pictures::Trag_gore());
        else
            panel.show(pictures::Trag_dole());
    } else {
        panel.clear();
    }
    panel.animated = false;
    board[prev] = code::Footprint;
    // A Boxer walks over stones; the stone comes back behind it.
    if (IsKamen(prev))
        CrtajKamenje();
}

void Form1::arrive() {
    walking_ = false;
    const uint32_t move = moveSerial_;
    Polje[target].show(pictures::OrgImage(board[kCarrier]));
    board[target] = board[kCarrier];

    const int32_t scoreBefore = Score;
    Proveri();
    if (Score == scoreBefore && !Timer2->enabled()) {
        Prebaci3([this, move] {
            Napuni3();
            endMove(move);
        });
        return;
    }
    endMove(move);
}

// Automatic play waits for the whole of its move, drop included, before it
// takes its next turn.
void Form1::endMove(uint32_t move) {
    if (autoPlayMove_ != 0 && autoPlayMove_ == move) {
        autoPlayMove_ = 0;
        finishAutoPlayTick();
    }
}
