// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1_canvas_view.h"

#include "game/board_accessible.h"
#include "game/board_cursor.h"
#include "game/form1.h"
#include "game/layout.h"
#include "platform/caption_font.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The bands beside the board when the window's shape differs from it: the
// dark green of the grass's shade.
const QColor kBandColour(0x24, 0x3a, 0x1c);

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return Form1::kLeftButton;
    case Qt::RightButton:
        return Form1::kRightButton;
    case Qt::MiddleButton:
        return Form1::kMiddleButton;
    default:
        return 0;
    }
}

} // namespace

// The member initialisers run in declaration order, so animator_ sees a filled panels_ only if
// panels_ is declared before it. The cursor gets two callbacks: one repaints an area of the board,
// and the other makes a full refresh() pass.
Form1Canvas::Form1Canvas(Form1 &form, Clock &clock, QWidget *parent)
    : QWidget(parent), form_(form), panels_(form.panels()), animator_(clock, panels_),
      cursor_(new BoardCursor(
          form, *this,
          [this](QRect area) {
              updateBoard(area);
              // Only a repaint of exactly the cursor's frame, while the cursor is shown, announces
              // the cell to assistive technology; any other area repainted through this callback
              // stays silent.
              if (cursor_->shown() && area == cursor_->frameArea())
                  BoardAccessible::announceCell(this, cursor_->cell());
          },
          [this] { refresh(); })),
      mark_(form, [this](QRect area) { updateBoard(area); }) {
    // The smallest window is a quarter of the client area in each direction, 640x500 / 4 =
    // 160x125.
    setMinimumSize(layout::kClientArea / 4);
    // Move events must arrive with no button held, because hover() builds the enter and leave
    // calls from them.
    setMouseTracking(true);
    // Qt does not clear the widget before painting, so paintEvent has to cover every pixel: the
    // bands outside the board and the background or its fallback fill inside it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A new animation frame repaints only that panel's own rectangle on the board.
    animator_.setFrameChanged([this](const Panel *panel) { updateBoard(panel->screenGeometry()); });
    bonusPop_.setStartValue(1.6);
    bonusPop_.setEndValue(1.0);
    // The bonus caption pops from 1.6 times its size down to 1.0 in 450 ms. OutBack overshoots its
    // end value, so the caption briefly dips below 1.0 before it settles.
    bonusPop_.setDuration(450);
    bonusPop_.setEasingCurve(QEasingCurve::OutBack);
    // Each step of the pop repaints bonusArea(), which is big enough to hold the enlarged caption.
    connect(&bonusPop_, &QVariantAnimation::valueChanged, this, [this] { updateBoard(bonusArea()); });
}

QSize Form1Canvas::sizeHint() const { return layout::kClientArea; }

void Form1Canvas::resizeEvent(QResizeEvent *) {
    // The widget's size and its device pixel ratio fix how board coordinates map to widget pixels.
    const BoardScale scale(size(), devicePixelRatioF());
    // The art is rendered again for the new size; the old renderings go.
    if (scale.factor() != scale_.factor())
        renderer_ = StripRenderer();
    // When the factor stays the same, the cached renderings are kept and only the mapping is
    // replaced.
    scale_ = scale;
}

// Device pixels per board pixel: a device pixel ratio of 2 and a scale factor of 0.5 give 1.0.
qreal Form1Canvas::pictureRatio() const { return devicePixelRatioF() * scale_.factor(); }

// Callers name areas in board coordinates, and Qt is asked to repaint them in widget coordinates.
void Form1Canvas::updateBoard(const QRect &area) { update(scale_.toWidget(area)); }

QRect Form1Canvas::bonusArea() const {
    // Room for the caption at its largest, inside the window.
    const QRect label = form_.labPlus.screenGeometry();
    // The label grows by its own size on every side, so the area is three times as wide and as
    // tall. For example, a 100x20 label at (300,10) gives (200,-10) 300x60, which the window clips
    // to (200,0) 300x50.
    return label.adjusted(-label.width(), -label.height(), label.width(), label.height()) &
           QRect(QPoint(0, 0), layout::kClientArea);
}

Form1Canvas::Look Form1Canvas::lookOf(const Panel *panel) const {
    return Look{panel->picture.name,     animator_.frameOf(panel), panel->visible,
                panel->screenGeometry(), panel->caption,           panel->captionEffect};
}

// refresh() compares each panel's current look with the look it was last painted in and repaints
// only the panels that differ.
void Form1Canvas::refresh() {
    animator_.sync();
    mark_.sync();
    for (const Panel *panel : panels_) {
        const Look now = lookOf(panel);
        const auto it = painted_.constFind(panel);
        if (it != painted_.constEnd() && *it == now)
            continue;
        // The old rectangle is repainted as well as the new one, so a panel that moved or shrank
        // leaves nothing behind. A panel seen for the first time has no old rectangle.
        if (it != painted_.constEnd())
            updateBoard(it->geometry);
        updateBoard(now.geometry);
        painted_.insert(panel, now);
        // A new bonus caption with an effect restarts the pop from 1.6, even while a previous pop
        // is still running.
        if (panel == &form_.labPlus && now.captionEffect != caption_effect::None && !now.caption.isEmpty()) {
            bonusPop_.stop();
            bonusPop_.start();
        }
    }
}

void Form1Canvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The bands the board's shape leaves over.
    const QRegion bands = QRegion(rect()) - scale_.boardArea();
    for (const QRect &band : bands)
        painter.fillRect(band, kBandColour);
    painter.setTransform(scale_.transform());
    // The repainted rectangle in board coordinates. labPlus is tested against its larger bonus
    // area, because its popped caption reaches beyond its own rectangle.
    const QRect dirty = scale_.toBoard(event->rect());
    const qreal ratio = pictureRatio();
    const QPixmap background = renderer_.strip(pictures::byName(QStringLiteral("background")), ratio);
    // When the background strip comes back null, a flat green fill stands in for it, so the opaque
    // widget still gets fully painted.
    if (background.isNull())
        painter.fillRect(QRect(QPoint(0, 0), layout::kClientArea), QColor(0x6d, 0x9b, 0x4a));
    else
        painter.drawPixmap(0, 0, background);
    painter.drawPixmap(0, 0, renderer_.strip(pictures::byName(QStringLiteral("boards")), ratio));
    // The drawing order sets the layering: background, boards, the mark, the panels in list order,
    // and the cursor on top of them all.
    mark_.paint(painter);
    for (const Panel *panel : panels_) {
        if (dirty.intersects(panel == &form_.labPlus ? bonusArea() : panel->screenGeometry()))
            paintPanel(painter, panel);
    }
    cursor_->paint(painter);
}

// A hidden ancestor hides the panel even when the panel's own flag is set. The picture frame is
// centred in the panel's rectangle: a 30-pixel frame in a 40-pixel area starts 5 pixels in.
void Form1Canvas::paintPanel(QPainter &painter, const Panel *panel) {
    // A panel shows only while it and its parents are visible.
    for (const Panel *p = panel; p; p = p->parent) {
        if (!p->visible)
            return;
    }
    const QRect area = panel->screenGeometry();
    if (!panel->picture.isNull()) {
        const QPixmap frame = renderer_.frame(panel->picture, animator_.frameOf(panel), pictureRatio());
        const QSize size = panel->picture.frameSize();
        const QPoint topLeft =
            area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
        painter.drawPixmap(scale_.snapped(topLeft), frame);
    }
    if (!panel->caption.isEmpty())
        paintCaption(painter, panel, area);
}

void Form1Canvas::paintCaption(QPainter &painter, const Panel *panel, const QRect &area) {
    QFont font = painter.font();
    font.setBold(panel->bold);
    // The countdown and the bonus are meant to be read at a glance.
    int pixels = std::clamp(area.height() - 3, 10, panel == &form_.labCTime ? 34 : 15);
    // A caption with an effect always starts from 20 pixels, whatever the area's height.
    if (panel->captionEffect != caption_effect::None)
        pixels = 20;
    font = captionFont(font, pixels, panel->caption, area.size(), this);
    painter.setFont(font);
    // The pop's scaling is undone by restore(), so it never reaches the panels or the cursor
    // painted after this one.
    painter.save();
    if (panel == &form_.labPlus && bonusPop_.state() == QAbstractAnimation::Running) {
        const qreal scale = bonusPop_.currentValue().toReal();
        painter.translate(area.center());
        // The caption is scaled about the centre of its area, so it grows and shrinks in place.
        painter.scale(scale, scale);
        painter.translate(-area.center());
    }
    const Qt::Alignment align = panel->textAlignment();
    const QColor ink = QColor::fromRgba(panel->foreColor);
    // Light ink, with a lightness above 128, first gets a translucent black copy one pixel down
    // and to the right, as a shadow.
    if (ink.lightness() > 128) {
        painter.setPen(QColor(0, 0, 0, 150));
        painter.drawText(area.translated(1, 1), align, panel->caption);
    }
    painter.setPen(ink);
    painter.drawText(area, align, panel->caption);
    painter.restore();
}

// The first visible cell that contains the point wins; -1 means the point is over no visible cell.
int Form1Canvas::cellAt(QPoint pos) const {
    for (int cell = 0; cell < kCells; ++cell) {
        if (form_.Polje[cell].visible && form_.Polje[cell].geometry.contains(pos))
            return cell;
    }
    return -1;
}

bool Form1Canvas::onControl(QPoint pos) const {
    // Only the panel's own visible flag is checked here, not its parents' flags, unlike
    // paintPanel.
    return std::any_of(panels_.begin(), panels_.end(),
                       [pos](const Panel *panel) { return panel->visible && panel->screenGeometry().contains(pos); });
}

int Form1Canvas::stockPictureAt(QPoint pos) const {
    for (int i = 0; i < 3; ++i) {
        if (form_.picTegla[i].visible && form_.picTegla[i].geometry.contains(pos))
            return i;
    }
    return -1;
}

bool Form1Canvas::onRedrawButton(QPoint pos) const {
    return form_.cmdRnd.visible && form_.cmdRnd.geometry.contains(pos);
}

void Form1Canvas::mousePressEvent(QMouseEvent *event) {
    // Every hit test works in board coordinates.
    const QPoint pos = scale_.toBoard(event->position());
    const int cell = cellAt(pos);
    const int button = buttonCode(event->button());
    // Buttons that buttonCode maps to 0 reach no cell.
    if (cell >= 0 && button != 0)
        form_.Press(cell, button);
    // The press is remembered so that the release can tell whether the click began on the redraw
    // button.
    redrawPressed_ = event->button() == Qt::LeftButton && onRedrawButton(pos);
    // surfaceClicked is emitted only for a left press that lands on no visible panel.
    if (event->button() == Qt::LeftButton && !onControl(pos))
        emit surfaceClicked();
    refresh();
}

// The flag is cleared on every release, so a later release without a press on the button cannot
// click it.
void Form1Canvas::mouseReleaseEvent(QMouseEvent *event) {
    // A button clicks when the press and the release both fall on it.
    if (redrawPressed_ && event->button() == Qt::LeftButton && onRedrawButton(scale_.toBoard(event->position())))
        form_.cmdRnd_Click();
    redrawPressed_ = false;
    refresh();
}

void Form1Canvas::mouseMoveEvent(QMouseEvent *event) {
    hover(scale_.toBoard(event->position()));
    refresh();
}

void Form1Canvas::leaveEvent(QEvent *) {
    // (-1,-1) lies over no cell, stock picture or button, so every current hover gets its leave
    // call.
    hover(QPoint(-1, -1));
    refresh();
}

void Form1Canvas::hover(QPoint pos) {
    // Each kind of target reports leaving the old one before entering the new.
    auto follow = [](int &current, int now, const auto &leave, const auto &enter) {
        if (now == current)
            return;
        if (current >= 0)
            leave(current);
        current = now;
        if (now >= 0)
            enter(now);
    };
    follow(
        hoverCell_, cellAt(pos), [this](int cell) { form_.Polje_MouseLeave(cell); },
        [this](int cell) { form_.Polje_MouseEnter(cell); });
    follow(
        hoverStock_, stockPictureAt(pos), [this](int i) { form_.picTegla_MouseLeave(i); },
        [this](int i) { form_.picTegla_MouseEnter(i); });
    follow(
        hoverRedraw_, onRedrawButton(pos) ? 0 : -1, [this](int) { form_.cmdRnd_MouseLeave(); },
        [this](int) { form_.cmdRnd_MouseEnter(); });
}
