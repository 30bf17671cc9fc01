// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

// What the pointer wakes: a resting chicken blinks or rolls its eyes for a
// moment, the stock pictures and the re-draw button move while it is over them.
class Hover {
public:
    explicit Hover(Playfield &field) : field_(field) {}

    void Polje_MouseEnter(int cell);
    void Polje_MouseLeave(int cell);
    void TimerBlink_Timer();
    void picTegla_MouseEnter(int index);
    void picTegla_MouseLeave(int index);
    void cmdRnd_MouseEnter();
    void cmdRnd_MouseLeave();

private:
    Playfield &field_;
};
