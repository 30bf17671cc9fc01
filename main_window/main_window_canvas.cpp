// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_canvas.h"

#include "game/layout.h"
#include "main_window/board_accessible.h"
#include "main_window/board_cursor.h"
#include "main_window/main_window_core.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The grass under the farmyard picture.
const QColor kGrass(0x6d, 0x9b, 0x4a);

// The picture is looked up once, on first use, and the same object serves both the background and
// the mirrored bands; being a static local, it outlives every pointer handed to setBackground.
const Picture &farmyard() {
    static const Picture picture = pictures::byName(QStringLiteral("background"));
    return picture;
}

// Any other button, such as back or forward, gives 0, which mousePressEvent treats as no press at
// all.
int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MainWindowCore::kLeftButton;
    case Qt::RightButton:
        return MainWindowCore::kRightButton;
    case Qt::MiddleButton:
        return MainWindowCore::kMiddleButton;
    default:
        return 0;
    }
}

} // namespace

MainWindowCanvas::MainWindowCanvas(MainWindowCore &form, Clock &clock, QWidget *parent)
    : QWidget(parent), form_(form), panels_(form.panels()), painter_(*this, clock, panels_),
      cursor_(new BoardCursor(
          form, *this,
          [this](QRect area) {
              // Every move of the cursor repaints its area, but the cell is announced only when
              // the area repainted is the shown cursor's own frame, so other repaints pass
              // silently.
              updateBoard(area);
              if (cursor_->shown() && area == cursor_->frameArea())
                  emit cursorMoved(cursor_->cell());
          },
          [this] { refresh(); })),
      mark_(form, [this](QRect area) { updateBoard(area); }) {
    // The window may shrink to a quarter of the board each way: 160 x 125 for the 640 x 500 board.
    setMinimumSize(layout::kClientArea / 4);
    // Moves arrive with no button held, which hover needs in order to report entering and leaving
    // cells.
    setMouseTracking(true);
    // paintEvent covers every pixel itself, with the bands plus the board, so Qt need not erase
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The grass, where the picture of the farmyard is missing.
    painter_.setBackground(kGrass, &farmyard());
    // painter_ reports areas in board pixels; updateBoard turns them into widget pixels.
    painter_.setRepaint([this](const QRect &area) { updateBoard(area); });
    // The caption starts at 1.6 times its size and settles at 1.0 over 450 ms; OutBack dips
    // briefly below 1.0 before settling.
    bonusPop_.setStartValue(1.6);
    bonusPop_.setEndValue(1.0);
    bonusPop_.setDuration(450);
    bonusPop_.setEasingCurve(QEasingCurve::OutBack);
    // Each frame repaints bonusArea, which holds the caption at its largest, so no part of the
    // grown caption is left stale.
    connect(&bonusPop_, &QVariantAnimation::valueChanged, this, [this] { updateBoard(bonusArea()); });
}

QSize MainWindowCanvas::sizeHint() const { return layout::kClientArea; }

void MainWindowCanvas::resizeEvent(QResizeEvent *) {
    // Both the scale and the device pixel ratio are rebuilt, and painter_ is given the new factor.
    scale_ = BoardScale(size(), devicePixelRatioF());
    painter_.setScale(scale_.factor());
}

void MainWindowCanvas::updateBoard(const QRect &area) { update(scale_.toWidget(area)); }

// The area is mapped through its top-left corner only; its size stays in widget pixels.
QRect MainWindowCanvas::onScreen(const QRect &boardArea) const {
    const QRect area = scale_.toWidget(boardArea);
    return QRect(mapToGlobal(area.topLeft()), area.size());
}

// Returns -1 while the cursor is hidden, the same "none" that cellAt uses.
int MainWindowCanvas::cursorCell() const { return cursor_->shown() ? cursor_->cell() : -1; }

QRect MainWindowCanvas::bonusArea() const {
    // Room for the caption at its largest, inside the window.
    const QRect label = form_.bonusLabel.screenGeometry();
    // The rectangle grows by the label's own width and height on every side, then is clipped to
    // the board: a 100 x 30 label at (500, 50) becomes 300 x 90 at (400, 20), trimmed to 240 wide.
    return label.adjusted(-label.width(), -label.height(), label.width(), label.height()) &
           QRect(QPoint(0, 0), layout::kClientArea);
}

void MainWindowCanvas::refresh() {
    // The selection mark catches up with the core before the changed panels are collected.
    mark_.sync();
    // stop() comes before start() because start() does nothing on a running animation, so a new
    // caption restarts the pop from 1.6.
    for (const PanelChange &change : painter_.refresh()) {
        const Panel &panel = *change.panel;
        if (&panel == &form_.bonusLabel && panel.captionEffect != caption_effect::None && !panel.caption.isEmpty()) {
            bonusPop_.stop();
            bonusPop_.start();
        }
    }
    BoardAccessible::announceChanges(this);
}

void MainWindowCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // Clipping to the exposed region keeps the full-size background and strip drawing from
    // touching pixels that need no repaint.
    painter.setClipRegion(event->region());
    // The bands are drawn in widget pixels, before the board's transform is set.
    paintBands(painter, event->region());
    painter.setTransform(scale_.transform());
    // The layers are drawn in this order: background, board strip, selection mark, panels, and
    // finally the cursor on top.
    painter_.paintBackground(painter, QRect(QPoint(0, 0), layout::kClientArea));
    painter_.paintStrip(painter, QPoint(0, 0), pictures::byName(QStringLiteral("boards")));
    mark_.paint(painter);
    // The exposed rectangle goes back into board pixels to decide which panels need painting.
    const QRect dirty = scale_.toBoard(event->rect());
    // The bonus caption reaches beyond its label while it springs out.
    QRegion reached(dirty);
    // When the dirty area touches the bonus zone, the label's rectangle joins the region, so the
    // label is painted even when only its grown caption's outskirts are dirty.
    if (dirty.intersects(bonusArea()))
        reached += form_.bonusLabel.screenGeometry();
    painter_.paintPanels(painter, reached, [this](QPainter &p, const Panel &panel) { paintPanel(p, panel); });
    cursor_->paint(painter);
}

// The bands the board's shape leaves over show the farmyard mirrored at the
// board's edges, tile after tile: the grass and its shading run on without a
// seam, and whatever grows at an edge is met by its own reflection.
void MainWindowCanvas::paintBands(QPainter &painter, const QRegion &dirty) {
    // The bands are what the board leaves uncovered within the dirty region; when the window has
    // the board's aspect there are none.
    const QRegion bands = (QRegion(rect()) - scale_.coveredArea()) & dirty;
    if (bands.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(bands, Qt::IntersectClip);
    // This is the whole widget in board pixels, reaching below 0 and beyond 640 x 500 wherever
    // bands lie.
    const QRect covered = scale_.toBoard(rect());
    const int width = layout::kClientArea.width(), height = layout::kClientArea.height();
    // This is floor division: for size 640, pixel -1 gives 0/640 - 1 = -1 and -641 gives -640/640
    // - 1 = -2, where plain division would put -1 in tile 0.
    const auto tileOf = [](int pixel, int size) { return pixel >= 0 ? pixel / size : (pixel + 1) / size - 1; };
    const auto towardsBoard = [](int tile) { return tile > 0 ? -1 : tile < 0 ? 1 : 0; };
    for (int row = tileOf(covered.top(), height); row <= tileOf(covered.bottom(), height); ++row) {
        for (int column = tileOf(covered.left(), width); column <= tileOf(covered.right(), width); ++column) {
            // Tile (0, 0) is the board itself.
            if (row == 0 && column == 0)
                continue;
            // Odd tiles are mirrored; % on an odd negative gives -1, which still counts as odd.
            const bool mirrorX = column % 2 != 0, mirrorY = row % 2 != 0;
            QTransform tile;
            // A mirrored tile is shifted by a whole width first, so the flip lands it back on its
            // own span: for column 1, x 0..640 maps onto 1280..640.
            tile.translate(column * width + (mirrorX ? width : 0), row * height + (mirrorY ? height : 0));
            tile.scale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
            // A mirrored picture leaves a pixel whose centre lies on its edge
            // uncovered: drawn a device pixel nearer the board first, it
            // leaves no seam there.
            const QPointF nearer = QPointF(towardsBoard(column), towardsBoard(row)) / devicePixelRatioF();
            for (const QPointF shift : {nearer, QPointF()}) {
                // The tile is placed in board pixels, then scaled, then shifted in widget pixels;
                // one device pixel is 1/ratio of those.
                painter.setTransform(tile * scale_.transform() * QTransform::fromTranslate(shift.x(), shift.y()));
                painter_.paintStrip(painter, QPoint(0, 0), farmyard());
            }
        }
    }
    // Restores the clip and transform that paintEvent set before the board is drawn.
    painter.restore();
}

void MainWindowCanvas::paintPanel(QPainter &painter, const Panel &panel) {
    const QRect area = panel.screenGeometry();
    if (!panel.picture.isNull())
        painter_.paintPicture(painter, panel, area);
    if (panel.caption.isEmpty())
        return;
    // The countdown and the bonus are meant to be read at a glance.
    int pixels = std::clamp(area.height() - 3, 10, &panel == &form_.cleanTimeCountdown ? 34 : 15);
    // Any caption with an effect is drawn at 20 pixels.
    if (panel.captionEffect != caption_effect::None)
        pixels = 20;
    painter.save();
    // Scaling about the centre (translate there, scale, translate back) keeps the caption's middle
    // in place as it grows.
    if (&panel == &form_.bonusLabel && bonusPop_.state() == QAbstractAnimation::Running) {
        const qreal scale = bonusPop_.currentValue().toReal();
        painter.translate(area.center());
        painter.scale(scale, scale);
        painter.translate(-area.center());
    }
    // A light caption gets a shade to stand out from the grass.
    const bool light = QColor::fromRgba(panel.foreColor).lightness() > 128;
    painter_.paintCaption(painter, panel, area, font(), pixels, light ? QColor(0, 0, 0, 150) : QColor());
    painter.restore();
}

int MainWindowCanvas::cellAt(QPoint pos) const {
    // Cells are tried in order and the first visible one wins; this test uses geometry, while
    // onControl uses screenGeometry.
    for (int cell = 0; cell < kCells; ++cell) {
        if (form_.cellPanels[cell].visible && form_.cellPanels[cell].geometry.contains(pos))
            return cell;
    }
    return -1;
}

bool MainWindowCanvas::onControl(QPoint pos) const {
    return std::any_of(panels_.begin(), panels_.end(),
                       [pos](const Panel *panel) { return panel->visible && panel->screenGeometry().contains(pos); });
}

int MainWindowCanvas::stockPictureAt(QPoint pos) const {
    for (int i = 0; i < 3; ++i) {
        if (form_.stockPictures[i].visible && form_.stockPictures[i].geometry.contains(pos))
            return i;
    }
    return -1;
}

bool MainWindowCanvas::onRedrawButton(QPoint pos) const {
    return form_.redrawButton.visible && form_.redrawButton.geometry.contains(pos);
}

void MainWindowCanvas::mousePressEvent(QMouseEvent *event) {
    // Event positions come in widget pixels; every hit test works in board pixels.
    const QPoint pos = scale_.toBoard(event->position());
    const int cell = cellAt(pos);
    const int button = buttonCode(event->button());
    // A press reaches the core only on a cell and with a known button.
    if (cell >= 0 && button != 0)
        form_.presses().press(cell, button);
    // The press is remembered so the release can decide the click; the release clears it again.
    redrawPressed_ = event->button() == Qt::LeftButton && onRedrawButton(pos);
    // The signal is raised for a left press outside every panel in panels_.
    if (event->button() == Qt::LeftButton && !onControl(pos))
        emit surfaceClicked();
    // Each input event ends with a refresh, so whatever the core changed is painted.
    refresh();
}

void MainWindowCanvas::mouseReleaseEvent(QMouseEvent *event) {
    // A button clicks when the press and the release both fall on it.
    if (redrawPressed_ && event->button() == Qt::LeftButton && onRedrawButton(scale_.toBoard(event->position())))
        form_.redrawClicked();
    redrawPressed_ = false;
    refresh();
}

void MainWindowCanvas::clickRedraw() {
    // This is the keyboard's path: it needs no press and release, only a visible button.
    if (form_.redrawButton.visible)
        form_.redrawClicked();
    refresh();
}

void MainWindowCanvas::mouseMoveEvent(QMouseEvent *event) {
    hover(scale_.toBoard(event->position()));
    refresh();
}

void MainWindowCanvas::leaveEvent(QEvent *) {
    // (-1, -1) lies on no panel, so every target still hovered is left.
    hover(QPoint(-1, -1));
    refresh();
}

void MainWindowCanvas::hover(QPoint pos) {
    // Each kind of target reports leaving the old one before entering the new.
    auto follow = [](int &current, int now, const auto &leave, const auto &enter) {
        if (now == current)
            return;
        if (current >= 0)
            leave(current);
        // current is updated before enter runs, so the enter handler already sees the new target.
        current = now;
        if (now >= 0)
            enter(now);
    };
    follow(
        hoverCell_, cellAt(pos), [this](int cell) { form_.hover().cellLeft(cell); },
        [this](int cell) { form_.hover().cellEntered(cell); });
    follow(
        hoverStock_, stockPictureAt(pos), [this](int i) { form_.hover().stockPictureLeft(i); },
        [this](int i) { form_.hover().stockPictureEntered(i); });
    // The button maps to 0 or -1, so the same index logic handles it.
    follow(
        hoverRedraw_, onRedrawButton(pos) ? 0 : -1, [this](int) { form_.hover().redrawButtonLeft(); },
        [this](int) { form_.hover().redrawButtonEntered(); });
}
