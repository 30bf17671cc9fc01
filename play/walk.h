// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

#include <cstdint>
#include <functional>

// The walk: the chicken moves one cell per tick of walkTimer. Nothing waits in a
// loop; each tick takes the next step, and a tick that came late still takes
// only one. Once the chicken stands on its target, `landed` hears of it with
// the move's number.
//
// The walk keeps its own target, route length and power. A drop can fall
// while it walks (a typed clearing word, the end of a clean time) and sets
// `target` and `movingKind` for its own line checks; the walk still ends where
// it was bound and lands with the power it set out with.
class Walk {
public:
    Walk(Playfield &field, std::function<void(uint32_t move)> landed);

    // Sets the selected chicken off along `path` to `target`.
    void startMove();
    void advanceWalk();
    bool walking() const { return walking_; }
    // True for the cells a running walk has still to show its chicken on,
    // which a drop leaves free.
    bool heldByWalk(int cell) const;
    // The chicken stops where it is, and never lands.
    void stopWalk() { walking_ = false; }
    // Counts the moves started.
    uint32_t movesStarted() const { return moveSerial_; }

private:
    void leaveCell(int prev, int next);
    bool onRoute(int index) const; // an index of `path` within the walk's route, naming a cell
    void arrive();

    Playfield &field_;
    std::function<void(uint32_t)> landed_;
    bool walking_ = false;
    int16_t arrivals_ = 0;   // ticks the walking chicken has stood on its target
    int16_t walkLength_ = 0; // cells of the route, the target last
    int16_t walkTarget_ = 0; // where the walk ends, whatever `target` says meanwhile
    int16_t walkKind_ = 0;   // the power it walks with, whatever `movingKind` says meanwhile
    uint32_t moveSerial_ = 0;
};
