// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel.h"

#include <QHash>

#include <functional>
#include <vector>

// A panel that looks different from when it was last painted, with the areas
// to paint again: where it was shown and where it shows now (empty where it
// was or is hidden). A caption's glyphs may reach a little beyond its panel
// (the hook of a "J"), so the area of a panel with a caption takes a margin.
struct PanelChange {
    const Panel *panel = nullptr;
    QRect was;
    QRect now;
};

// Remembers what each panel of a window looked like when last painted, so the
// window paints again only where the core changed something it shows, and a
// frame that changed nothing costs nothing.
class PanelTracker {
public:
    static constexpr int kCaptionMargin = 3; // pixels on every side
    explicit PanelTracker(std::vector<const Panel *> panels) : panels_(std::move(panels)) {}

    // The panels that changed since the last call, given the frame each shows
    // now; the first call finds every panel changed.
    std::vector<PanelChange> changes(const std::function<int(const Panel *)> &frameOf);

    // Whether a panel shows: it and all its parents are visible.
    static bool shown(const Panel &panel);

private:
    // The panel as a window paints it.
    struct Look {
        QString picture;
        int frame = 0;
        bool shown = false;
        QRect geometry;
        QString caption;
        int captionEffect = caption_effect::None;
        uint32_t foreColor = 0;
        bool bold = false;
        Panel::Align align = Panel::Align::Center;
        bool operator==(const Look &) const = default;
    };
    static QRect reach(const Look &look);

    std::vector<const Panel *> panels_;
    QHash<const Panel *, Look> painted_;
};
