// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"

#include <QWidget>

#include <functional>
#include <vector>

class Clock;

// The client area of a small window: paints a background and the window's
// panels (pictures with their frame animation, captions) from the core's
// display model. Controls with behaviour of their own (buttons, bars, text
// boxes) sit on it as ordinary widgets.
class PanelCanvas : public QWidget {
    Q_OBJECT
public:
    PanelCanvas(Clock &clock, std::vector<const Panel *> panels, QWidget *parent = nullptr);

    // A plain colour, and on it the core's picture whose part starting at `offset` fills the area.
    void setBackground(QColor colour, const Picture *picture = nullptr, QPoint offset = {}) {
        painter_.setBackground(colour, picture, offset);
    }
    // Painted over the background and under the panels.
    void setBackdrop(std::function<void(QPainter &)> paint) { backdrop_ = std::move(paint); }
    // Picks up what the core changed.
    void refresh() { painter_.refresh(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PanelPainter painter_;
    std::function<void(QPainter &)> backdrop_;
};
