// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/panel.h"

#include <QHash>

#include <functional>
#include <memory>
#include <vector>

// The one ticker behind every panel's frame animation: while a panel's
// animation flag is on, its frames cycle at its frame delay. The ticker runs
// only while some panel animates, so a resting board costs nothing.
class FrameAnimator {
public:
    static constexpr int kQuantum = 10; // milliseconds per tick

    // A window whose frame delays are all multiples of a coarser quantum can
    // tick less often, and wake the program less.
    FrameAnimator(Clock &clock, std::vector<const Panel *> panels, int quantumMs = kQuantum);

    // The frame a panel shows now.
    int frameOf(const Panel *panel) const;
    // Picks up changes the game made to the panels: new pictures start at
    // their first frame; the ticker starts or stops as needed.
    void sync();
    // Called with each panel whose frame moved on.
    void setFrameChanged(std::function<void(const Panel *)> handler) { frameChanged_ = std::move(handler); }

private:
    struct State {
        QString picture;
        int frame = 0;
        int elapsed = 0;
    };
    void tick();
    static bool cycles(const Panel *panel) { return panel->visible && panel->animated && panel->frames() > 1; }

    std::vector<const Panel *> panels_;
    int quantum_;
    QHash<const Panel *, State> states_;
    std::unique_ptr<Timer> ticker_;
    std::function<void(const Panel *)> frameChanged_;
};
