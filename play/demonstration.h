// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

// The idle watch and the demonstration: five minutes without a press on a
// cell start a show of chickens that plays with pictures only; the board
// stays as it is, so RestoreGame can bring it back.
class Demonstration {
public:
    explicit Demonstration(Playfield &field) : field_(field) {}

    void TimerShow_Timer();
    void startDemonstration();
    // The demonstration's timer on or off, the menu's check left as it is.
    void toggleDemonstration();
    void Timer4_Timer();
    void RestoreGame();

private:
    Playfield &field_;
};
