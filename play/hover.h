// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

// What the pointer wakes: a resting chicken blinks or rolls its eyes for a
// moment, the stock pictures and the re-draw button move while it is over them.
class Hover {
public:
    explicit Hover(Playfield &field) : field_(field) {}

    void cellEntered(int cell);
    void cellLeft(int cell);
    void hoverTick();
    void stockPictureEntered(int index);
    void stockPictureLeft(int index);
    void redrawButtonEntered();
    void redrawButtonLeft();

private:
    Playfield &field_;
};
