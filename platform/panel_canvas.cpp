// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/panel_canvas.h"

#include <QPaintEvent>
#include <QPainter>

// Both the painter and its clock are bound here; the painter holds a reference to this widget as
// its surface, through which it asks for its own repaints.
PanelCanvas::PanelCanvas(Clock &clock, std::vector<const Panel *> panels, QWidget *parent)
    : QWidget(parent), painter_(*this, clock, std::move(panels)) {
    // paintEvent fills the whole rectangle itself before anything else, so Qt may skip erasing the
    // widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // Everything below paints only within the area Qt asked for, though the background fill covers
    // the whole rect.
    painter.setClipRegion(event->region());
    painter_.paintBackground(painter, rect());
    // Drawn between background and panels, so panels always cover the backdrop.
    if (backdrop_)
        backdrop_(painter);
    painter_.paintPanels(painter, event->region());
}
