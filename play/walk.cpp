// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/walk.h"

#include <algorithm>

namespace {

// The chicken stands on its target, animated, for this many ticks before it lands.
constexpr int16_t kTicksOnTarget = 5;

} // namespace

Walk::Walk(Playfield &field, std::function<void(uint32_t move)> landed) : field_(field), landed_(std::move(landed)) {}

void Walk::startMove() {
    Playfield &f = field_;
    const int16_t power = f.superKind[f.selected];
    Panel &carrier = f.cellPanels[kCarrier];
    carrier.animated = false;
    carrier.show(power != power::None ? pictures::resting(power) : pictures::walking(f.board[f.selected]));
    f.board[kCarrier] = f.board[f.selected];
    f.board[f.selected] = code::Empty;
    f.cellPanels[f.selected].clear();
    f.moveState = move_state::Moving;
    f.movingKind = power;

    const auto last = std::find(f.path.begin(), f.path.end(), f.target);
    walkLength_ = last == f.path.end() ? int16_t{0} : static_cast<int16_t>(last - f.path.begin() + 1);
    walkTarget_ = f.target;
    walkKind_ = power;
    walking_ = true;
    arrivals_ = 0;
    ++moveSerial_;
    f.lastTick = f.tick;
    f.walkTimer->setEnabled(true);
}

bool Walk::onRoute(int index) const {
    const Playfield &f = field_;
    return index >= 0 && index < walkLength_ && f.path[index] >= 0 && f.path[index] < kCells;
}

// The cells the chicken still needs, from the one it shows on to its target.
bool Walk::heldByWalk(int cell) const {
    const Playfield &f = field_;
    if (!walking_)
        return false;
    const int first = std::max(arrivals_ == 0 ? f.walkPos - 1 : static_cast<int>(f.walkPos), 0);
    for (int i = first; i < walkLength_; ++i) {
        if (f.path[i] == cell)
            return true;
    }
    return false;
}

void Walk::advanceWalk() {
    Playfield &f = field_;
    if (!walking_ || f.tick == f.lastTick)
        return;
    f.lastTick = f.tick;

    // `walkPos` and `path` are open to the whole game: a step they no longer
    // lead to ends the walk on its target rather than off the route.
    if (!onRoute(f.walkPos) || (f.walkPos > 0 && !onRoute(f.walkPos - 1))) {
        arrive();
        return;
    }

    if (arrivals_ == 0 && f.walkPos > 0)
        leaveCell(f.path[f.walkPos - 1], f.path[f.walkPos]);

    if (f.walkPos == walkLength_ - 1) {
        ++arrivals_;
        f.cellPanels[walkTarget_].animated = true;
        if (arrivals_ > kTicksOnTarget) {
            arrive();
            return;
        }
    }

    // Cells on the way keep their animation off, so the chicken shows still
    // until it stands on its target.
    f.cellPanels[f.path[f.walkPos]].show(f.cellPanels[kCarrier].picture);
    if (arrivals_ == 0)
        ++f.walkPos;
}

// The cell just left gets the footprint of the step taken from it, read from
// the option at every step so that switching it mid-walk shows at once.
void Walk::leaveCell(int prev, int next) {
    Playfield &f = field_;
    Panel &panel = f.cellPanels[prev];
    if (f.optionsMenu[option::Footprints].checked) {
        if (next == prev + 1)
            panel.show(pictures::footprintRight());
        else if (next == prev - 1)
            panel.show(pictures::footprintLeft());
        else if (next == prev - kColumns)
            panel.show(pictures::footprintUp());
        else
            panel.show(pictures::footprintDown());
    } else {
        panel.clear();
    }
    panel.animated = false;
    f.board[prev] = code::Footprint;
    // A Boxer walks over stones; the stone comes back behind it.
    if (f.isStone(prev))
        f.drawStones();
}

void Walk::arrive() {
    Playfield &f = field_;
    walking_ = false;
    f.target = walkTarget_;
    f.movingKind = walkKind_;
    f.cellPanels[f.target].show(pictures::resting(f.board[kCarrier]));
    f.board[f.target] = f.board[kCarrier];
    landed_(moveSerial_);
}
