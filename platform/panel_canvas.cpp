// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/panel_canvas.h"

#include "platform/caption_font.h"

#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>

PanelCanvas::PanelCanvas(Clock &clock, std::vector<const Panel *> panels, QWidget *parent)
    : QWidget(parent), panels_(std::move(panels)), animator_(clock, panels_) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    animator_.setFrameChanged([this](const Panel *panel) { update(panel->screenGeometry()); });
}

void PanelCanvas::setBackground(QColor colour, const Picture &picture, QPoint offset) {
    colour_ = colour;
    picture_ = picture;
    offset_ = offset;
    update();
}

void PanelCanvas::refresh() {
    animator_.sync();
    update();
}

void PanelCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), colour_);
    if (!picture_.isNull())
        painter.drawPixmap(-offset_, renderer_.strip(picture_, devicePixelRatioF()));
    if (backdrop_)
        backdrop_(painter);
    for (const Panel *panel : panels_) {
        if (panel->visible && event->region().intersects(panel->screenGeometry()))
            paintPanel(painter, *panel);
    }
}

// A picture alone stands in the middle of its panel; with a caption it stands
// at the left and the caption takes the rest.
void PanelCanvas::paintPanel(QPainter &painter, const Panel &panel) {
    QRect area = panel.screenGeometry();
    if (!panel.picture.isNull()) {
        const QPixmap frame = renderer_.frame(panel.picture, animator_.frameOf(&panel), devicePixelRatioF());
        const QSize size = panel.picture.frameSize();
        const int top = area.top() + (area.height() - size.height()) / 2;
        const int left = panel.caption.isEmpty() ? area.left() + (area.width() - size.width()) / 2 : area.left();
        painter.drawPixmap(left, top, frame);
        if (!panel.caption.isEmpty())
            area.setLeft(left + size.width());
    }
    if (panel.caption.isEmpty())
        return;
    // Each caption starts from the window's font, not from the one fitted to the panel before.
    QFont font = this->font();
    font.setBold(panel.bold);
    painter.setFont(captionFont(font, QFontInfo(font).pixelSize(), panel.caption, area.size(), this));
    painter.setPen(QColor::fromRgba(panel.foreColor));
    painter.drawText(area, panel.textAlignment(), panel.caption);
}
