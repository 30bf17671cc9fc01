// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/frame_animator.h"

#include <algorithm>

// The ticker is made at the quantum's interval and given its handler here; sync() is what decides
// whether it runs.
FrameAnimator::FrameAnimator(Clock &clock, std::vector<const Panel *> panels, int quantumMs)
    : panels_(std::move(panels)), quantum_(quantumMs), ticker_(clock.createTimer(QStringLiteral("frames"), quantumMs)) {
    ticker_->setHandler([this] { tick(); });
}

int FrameAnimator::frameOf(const Panel *panel) const {
    const auto it = states_.constFind(panel);
    // A panel that sync() has not seen, or whose picture changed since, shows frame 0, as does a
    // panel with no frames. The modulo keeps a stored frame in range if the picture now has fewer
    // frames.
    if (it == states_.constEnd() || it->picture != panel->picture.name || panel->frames() < 1)
        return 0;
    return it->frame % panel->frames();
}

void FrameAnimator::sync() {
    bool any = false;
    for (const Panel *panel : panels_) {
        State &state = states_[panel];
        // A new picture starts again at its first frame with nothing elapsed.
        if (state.picture != panel->picture.name) {
            state = State{panel->picture.name, 0, 0};
        }
        any = any || cycles(panel);
    }
    ticker_->setEnabled(any);
}

void FrameAnimator::tick() {
    bool any = false;
    for (const Panel *panel : panels_) {
        if (!cycles(panel))
            continue;
        any = true;
        State &state = states_[panel];
        if (state.picture != panel->picture.name)
            state = State{panel->picture.name, 0, 0};
        state.elapsed += quantum_;
        // Time is added one quantum per tick, and a frame lasts at least one quantum. For example,
        // with a delay of 35 and a quantum of 10, the frame moves on at the fourth tick (elapsed
        // 40), and the extra 5 is dropped when elapsed resets.
        if (state.elapsed < std::max(panel->frameDelay, quantum_))
            continue;
        state.elapsed = 0;
        // A play-once picture holds its last frame, but it still counts as cycling, so the ticker
        // keeps running for it.
        if (panel->picture.once && state.frame == panel->frames() - 1)
            continue;
        state.frame = (state.frame + 1) % panel->frames();
        if (frameChanged_)
            frameChanged_(panel);
    }
    // No panel cycles, so the ticker stops until the next sync().
    if (!any)
        ticker_->setEnabled(false);
}
