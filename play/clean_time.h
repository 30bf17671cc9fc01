// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/playfield.h"

#include <functional>

// Clean time: ten seconds in which every press takes away what stands in its
// cell, counted down on cleanTimeTimer under the "SUPER!" banner. It holds back
// the drop that called it; `ended` drops it once the time is up.
class CleanTime {
public:
    CleanTime(Playfield &field, std::function<void()> ended);

    // Run by the drop before it drops anything; true when a clean time starts
    // and the drop waits for it.
    bool startCleanTime();
    // The countdown and its banner, starting from the top.
    void showCleanTimeBanner();
    void cleanTimeTick();
    // The countdown and the banner go, the stock comes back; nothing drops.
    void closeCleanTime();

private:
    void endCleanTime();

    Playfield &field_;
    std::function<void()> ended_;
    bool superTickRunning_ = false; // held by a cleanTimeTimer tick while it runs
};
