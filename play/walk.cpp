// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <algorithm>

// The walk: the chicken moves one cell per tick of Timer1. Nothing waits in a
// loop; each tick takes the next step, and a tick that came late still takes
// only one.
//
// The walk keeps its own target, route length and power. A drop can fall
// while it walks (a typed clearing word, the end of a clean time) and sets
// `target` and `movingKind` for its own line checks; the walk still ends where
// it was bound and lands with the power it set out with.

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

    const auto last = std::find(path.begin(), path.end(), target);
    walkLength_ = last == path.end() ? int16_t{0} : static_cast<int16_t>(last - path.begin() + 1);
    walkTarget_ = target;
    walkKind_ = power;
    walking_ = true;
    arrivals_ = 0;
    ++moveSerial_;
    lastTick = tick;
    Timer1->setEnabled(true);
}

bool Form1::walkRunning() const { return walking_; }

bool Form1::onRoute(int index) const {
    return index >= 0 && index < walkLength_ && path[index] >= 0 && path[index] < kCells;
}

// The cells the chicken still needs, from the one it shows on to its target.
bool Form1::heldByWalk(int cell) const {
    if (!walking_)
        return false;
    const int first = std::max(arrivals_ == 0 ? walkPos - 1 : static_cast<int>(walkPos), 0);
    for (int i = first; i < walkLength_; ++i) {
        if (path[i] == cell)
            return true;
    }
    return false;
}

void Form1::advanceWalk() {
    if (!walking_ || tick == lastTick)
        return;
    lastTick = tick;

    // `walkPos` and `path` are open to the whole game: a step they no longer
    // lead to ends the walk on its target rather than off the route.
    if (!onRoute(walkPos) || (walkPos > 0 && !onRoute(walkPos - 1))) {
        arrive();
        return;
    }

    if (arrivals_ == 0 && walkPos > 0)
        leaveCell(path[walkPos - 1], path[walkPos]);

    if (walkPos == walkLength_ - 1) {
        ++arrivals_;
        Polje[walkTarget_].animated = true;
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
    target = walkTarget_;
    movingKind = walkKind_;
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
