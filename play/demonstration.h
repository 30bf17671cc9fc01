// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

// The idle watch and the demonstration: five minutes without a press on a
// cell start a show of chickens that plays with pictures only; the board
// stays as it is, so endDemonstration can bring it back.
class Demonstration {
public:
    explicit Demonstration(Playfield &field) : field_(field) {}

    void idleTick();
    void startDemonstration();
    // The demonstration's timer on or off, the menu's check left as it is.
    void toggleDemonstration();
    void demonstrationTick();
    void endDemonstration();

private:
    Playfield &field_;
};
