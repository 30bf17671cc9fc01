// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/panel_painter.h"

#include "platform/caption_font.h"

#include <QFontInfo>
#include <QPainter>
#include <QWidget>

#include <cmath>

// The animator and tracker are built from the member panels_, not the moved-from argument; this
// holds because panels_ is declared before them. By default a repaint area goes straight to the
// surface's update.
PanelPainter::PanelPainter(QWidget &surface, Clock &clock, std::vector<const Panel *> panels, int quantumMs)
    : surface_(surface), panels_(std::move(panels)), animator_(clock, panels_, quantumMs), tracker_(panels_),
      repaint_([&surface](const QRect &area) { surface.update(area); }) {
    // The lambda calls repaint_ when a frame advances, so a mapping set later by setRepaint also
    // applies to animation frames.
    animator_.setFrameChanged([this](const Panel *panel) { repaint_(panel->screenGeometry()); });
}

void PanelPainter::setBackground(QColor colour, const Picture *picture, QPoint offset) {
    colour_ = colour;
    background_ = picture;
    offset_ = offset;
    surface_.update();
}

void PanelPainter::setScale(qreal factor) {
    // The art is rendered again for the new scale; the old renderings go.
    if (factor != scale_)
        renderer_ = StripRenderer();
    scale_ = factor;
}

// A surface at 1.5 device pixels per pixel with scale 2 renders the art at 3.
qreal PanelPainter::pictureRatio() const { return surface_.devicePixelRatioF() * scale_; }

std::vector<PanelChange> PanelPainter::refresh() {
    // The animator is synced first so that frameOf, used by the tracker below, reports the frames
    // reached now.
    animator_.sync();
    // The background is compared by name, because the core may show another picture through the
    // same pointer.
    const QString background = background_ ? background_->name : QString();
    // Another look changes every picture at once, under the same names.
    if (background != paintedBackground_ || paintedTheme_ != picture_theme::current()) {
        paintedBackground_ = background;
        paintedTheme_ = picture_theme::current();
        surface_.update();
    }
    // Each change repaints both its old and its new area, so a panel that moves leaves nothing
    // behind; an empty area belongs to a hidden state and is skipped.
    std::vector<PanelChange> changes = tracker_.changes([this](const Panel *panel) { return frameOf(panel); });
    for (const PanelChange &change : changes) {
        if (!change.was.isEmpty())
            repaint_(change.was);
        if (!change.now.isEmpty())
            repaint_(change.now);
    }
    return changes;
}

void PanelPainter::paintBackground(QPainter &painter, const QRect &area) {
    painter.fillRect(area, colour_);
    if (background_)
        paintStrip(painter, -offset_, *background_);
}

void PanelPainter::paintStrip(QPainter &painter, QPoint at, const Picture &picture) {
    painter.drawPixmap(at, renderer_.strip(picture, pictureRatio()));
}

void PanelPainter::paintPanels(QPainter &painter, const QRegion &dirty,
                               const std::function<void(QPainter &, const Panel &)> &paint) {
    for (const Panel *panel : panels_) {
        // A panel whose parent is hidden is skipped too, as is one wholly outside the dirty
        // region.
        if (!PanelTracker::shown(*panel) || !dirty.intersects(panel->screenGeometry()))
            continue;
        if (paint)
            paint(painter, *panel);
        else
            paintPanel(painter, *panel);
    }
}

void PanelPainter::paintPanel(QPainter &painter, const Panel &panel) {
    QRect area = panel.screenGeometry();
    if (!panel.picture.isNull()) {
        const QRect frame =
            paintPicture(painter, panel, area, panel.caption.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft);
        // right() is left + width - 1, so the caption begins on the first column after the frame.
        area.setLeft(frame.right() + 1);
    }
    if (panel.caption.isEmpty())
        return;
    // Each caption starts from the window's font, not from the one fitted to the panel before.
    const QFont font = captionFont_.value_or(surface_.font());
    paintCaption(painter, panel, area, font, font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize());
}

QRect PanelPainter::paintPicture(QPainter &painter, const Panel &panel, const QRect &area, Qt::Alignment align) {
    const QSize size = panel.picture.frameSize();
    // Centred: an area 100 wide at left 0 with a frame 40 wide puts the frame at 30.
    const int left = align & Qt::AlignLeft ? area.left() : area.left() + (area.width() - size.width()) / 2;
    const QRect frame(QPoint(left, area.top() + (area.height() - size.height()) / 2), size);
    const qreal ratio = pictureRatio();
    const QPixmap strip = renderer_.strip(panel.picture, ratio);
    const QRect source = StripRenderer::frameArea(panel.picture, frameOf(&panel), ratio);
    // With nothing to draw, the frame's place is still returned, so paintPanel still places the
    // caption beside it.
    if (strip.isNull() || source.isEmpty())
        return frame;
    // The nearest whole device pixel to the frame's corner.
    const qreal device = surface_.devicePixelRatioF();
    const QTransform world = painter.worldTransform();
    const QPointF corner = world.map(QPointF(frame.topLeft())) * device;
    // Mapped to device pixels, rounded, mapped back: at ratio 1.5 a corner at 3.3 becomes 4.95,
    // then 5, then about 3.333, so the frame starts on a whole device pixel.
    const QPointF snapped = world.inverted().map(QPointF(std::round(corner.x()), std::round(corner.y())) / device);
    // Straight from the strip: no copy of the frame at every paint.
    painter.drawPixmap(QRectF(snapped, QSizeF(source.size()) / ratio), strip, QRectF(source));
    return frame;
}

void PanelPainter::paintCaption(QPainter &painter, const Panel &panel, const QRect &area, QFont font, int pixels,
                                QColor shade) const {
    font.setBold(panel.bold);
    painter.setFont(captionFont(font, pixels, panel.caption, area.size(), &surface_));
    // The shade goes first so the caption is drawn over it.
    if (shade.isValid()) {
        painter.setPen(shade);
        painter.drawText(area.translated(1, 1), panel.textAlignment(), panel.caption);
    }
    painter.setPen(QColor::fromRgba(panel.foreColor));
    painter.drawText(area, panel.textAlignment(), panel.caption);
}
