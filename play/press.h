// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

class Demonstration;
class Walk;

// Every press on a cell comes here, from the mouse and the keyboard alike: it
// selects, drops a selection, rotates the powers, removes in clean time, or
// takes the cell as the target of a move and sets the walk off.
class Presses {
public:
    Presses(Playfield &field, Demonstration &demonstration, Walk &walk);

    void press(int cell, int button);

private:
    void sweepLeftovers(int16_t above, bool clearPictures);
    void select(int cell);
    void dropSelection();
    void chooseTarget(int cell);

    Playfield &field_;
    Demonstration &demonstration_;
    Walk &walk_;
};
