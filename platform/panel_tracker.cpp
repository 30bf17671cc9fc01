// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/panel_tracker.h"

bool PanelTracker::shown(const Panel &panel) {
    // Walks up the parent chain; one hidden ancestor hides the panel.
    for (const Panel *p = &panel; p; p = p->parent) {
        if (!p->visible)
            return false;
    }
    return true;
}

// Where a panel that looks as `look` shows its pixels.
QRect PanelTracker::reach(const Look &look) {
    // A hidden panel reaches nothing, so refresh repaints no area for that state.
    if (!look.shown)
        return {};
    if (look.caption.isEmpty())
        return look.geometry;
    // With a margin of 3, a caption panel at (10, 10) sized 40 by 20 reaches (7, 7) sized 46 by
    // 26.
    return look.geometry.adjusted(-kCaptionMargin, -kCaptionMargin, kCaptionMargin, kCaptionMargin);
}

std::vector<PanelChange> PanelTracker::changes(const std::function<int(const Panel *)> &frameOf) {
    std::vector<PanelChange> changed;
    for (const Panel *panel : panels_) {
        // The frame comes from the caller, so an animation step counts as a change like any other.
        const Look now{panel->picture.name,     frameOf(panel), shown(*panel),
                       panel->screenGeometry(), panel->caption, panel->captionEffect,
                       panel->foreColor,        panel->bold,    panel->align};
        const auto it = painted_.find(panel);
        if (it != painted_.end() && *it == now)
            continue;
        // A panel seen for the first time has no old area, so only where it shows now is
        // repainted.
        PanelChange change{panel, {}, reach(now)};
        if (it != painted_.end()) {
            change.was = reach(*it);
            *it = now;
        } else {
            painted_.insert(panel, now);
        }
        changed.push_back(change);
    }
    return changed;
}
