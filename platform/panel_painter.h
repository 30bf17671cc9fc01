// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/frame_animator.h"
#include "platform/panel_tracker.h"
#include "platform/strip_renderer.h"

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>
#include <vector>

class Clock;
class QPainter;
class QRegion;
class QWidget;

// Paints a window's panels from the core's display model: a background, the
// pictures at the frames their animation has reached, the captions; and asks
// the window to paint again exactly where the core changed a panel. Every
// window with panels paints them through one of these, so each looks and
// repaints by the same rules.
class PanelPainter {
public:
    // `panels` in drawing order, back to front. A window whose frame delays are
    // all multiples of a coarser quantum can have its frames ticked less often.
    PanelPainter(QWidget &surface, Clock &clock, std::vector<const Panel *> panels,
                 int quantumMs = FrameAnimator::kQuantum);

    // A plain colour, and on it a picture of the core's whose part starting at
    // `offset` fills the area; the window is painted again when the core shows
    // another picture there.
    void setBackground(QColor colour, const Picture *picture = nullptr, QPoint offset = {});
    // The font captions start from, before they are fitted to their panels;
    // the window's own font unless set.
    void setCaptionFont(const QFont &font) { captionFont_ = font; }
    // For a window that shows its panels larger or smaller than their own
    // pixels: the art is rendered at `factor`, and `repaint` takes the
    // panels' areas to the widget's.
    void setScale(qreal factor);
    void setRepaint(std::function<void(const QRect &)> repaint) { repaint_ = std::move(repaint); }

    // Picks up what the core changed since the last call: new pictures start
    // at their first frame, the frames tick while something animates, and
    // what looks different is painted again. Returns the panels that changed.
    std::vector<PanelChange> refresh();

    int frameOf(const Panel *panel) const { return animator_.frameOf(panel); }

    void paintBackground(QPainter &painter, const QRect &area);
    // A whole picture strip with its top left corner at `at`.
    void paintStrip(QPainter &painter, QPoint at, const Picture &picture);
    // Each shown panel that meets `dirty`, back to front, by `paint`; by
    // paintPanel where `paint` is empty.
    void paintPanels(QPainter &painter, const QRegion &dirty,
                     const std::function<void(QPainter &, const Panel &)> &paint = {});
    // A picture alone stands in the middle of its panel; with a caption it
    // stands at the left and the caption takes the rest.
    void paintPanel(QPainter &painter, const Panel &panel);
    // The panel's picture at its frame, within `area`: in the middle, or at the
    // left edge; always on whole device pixels, so the art is drawn pixel for
    // pixel. Returns where the frame stands.
    QRect paintPicture(QPainter &painter, const Panel &panel, const QRect &area,
                       Qt::Alignment align = Qt::AlignHCenter);
    // The panel's caption in `area`, in `font` made bold as the panel says and
    // made smaller from `pixels` until it fits; where `shade` is valid, over a
    // shade of it a pixel down and to the right.
    void paintCaption(QPainter &painter, const Panel &panel, const QRect &area, QFont font, int pixels,
                      QColor shade = {}) const;

private:
    // Device pixels per panel pixel, which the art is rendered at.
    qreal pictureRatio() const;

    QWidget &surface_;
    std::vector<const Panel *> panels_;
    FrameAnimator animator_;
    PanelTracker tracker_;
    StripRenderer renderer_;
    std::function<void(const QRect &)> repaint_;
    qreal scale_ = 1;
    QColor colour_;
    const Picture *background_ = nullptr;
    QPoint offset_;
    QString paintedBackground_;
    picture_theme::Theme paintedTheme_ = picture_theme::current();
    std::optional<QFont> captionFont_;
};
