// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/invaders/invaders_window_view.h"

#include "assets/picture_catalog.h"
#include "game/main_window.h"
#include "platform/dialog_flags.h"
#include "windows/invaders/invaders_window.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// This grey shows wherever the background picture is missing.
const QColor kGrey(0xc0, 0xc0, 0xc0); // the field where its picture is missing

std::vector<const Panel *> inDrawingOrder(std::vector<const Panel *> panels) {
    // A lower z draws first; panels with equal z stay in the order the core listed them.
    std::stable_sort(panels.begin(), panels.end(), [](const Panel *a, const Panel *b) { return a->z < b->z; });
    return panels;
}

} // namespace

InvadersWindowView::InvadersWindowView(InvadersWindow &core, QWidget *owner)
    : QDialog(owner), core_(core), field_(pictures::byName(QStringLiteral("Inv_background"))),
      painter_(*this, frameClock_, inDrawingOrder(core.panels()), InvadersWindow::kFrameQuantum) {
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(core.clientSize());
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    // Each paint starts with the full background, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    painter_.setBackground(kGrey, &field_);
}

void InvadersWindowView::open(MainWindow &main, const Services &services, QWidget *owner) {
    // The core is declared first, so the view, whose refresh the change callback calls, is
    // destroyed before it.
    InvadersWindow core(main, services);
    InvadersWindowView view(core, owner);
    core.setChanged([&view] { view.refresh(); });
    // The core opens before the first refresh, so the first paint already shows level 1.
    core.open();
    view.refresh();
    view.exec();
    // All timers stop only after the modal loop ends.
    core.close();
}

void InvadersWindowView::refresh() {
    // The title is set only when the caption really changed.
    if (windowTitle() != core_.caption)
        setWindowTitle(core_.caption);
    painter_.refresh();
}

void InvadersWindowView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter_.paintBackground(painter, rect());
    painter_.paintPanels(painter, event->region(), [this](QPainter &p, const Panel &panel) { paintPanel(p, panel); });
}

// The bar and the shot are recognised by their address and drawn by hand; every other panel draws
// its picture.
void InvadersWindowView::paintPanel(QPainter &painter, const Panel &panel) {
    if (&panel == &core_.levelBar)
        paintBar(painter);
    else if (&panel == &core_.shot)
        paintShot(painter);
    else
        painter_.paintPicture(painter, panel, panel.screenGeometry());
}

// The top bar: the level on the left, the lives (panels of their own) on the right.
void InvadersWindowView::paintBar(QPainter &painter) {
    const QRect bar = core_.levelBar.screenGeometry();
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    // Both stops carry an alpha of 230, so the field shows faintly through the bar.
    shade.setColorAt(0, QColor(0x3a, 0x2a, 0x5c, 230));
    shade.setColorAt(1, QColor(0x1c, 0x14, 0x30, 230));
    painter.fillRect(bar, shade);
    painter.setPen(QColor(0xff, 0xe1, 0x5a, 160));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    QFont font = painter.font();
    font.setBold(core_.levelBar.bold);
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0xf4, 0xc8));
    painter.drawText(bar, core_.levelBar.textAlignment(), core_.levelBar.caption);
}

// The shot: a glowing egg-yolk bolt.
void InvadersWindowView::paintShot(QPainter &painter) {
    const QRect shot = core_.shot.screenGeometry();
    QLinearGradient glow(shot.topLeft(), shot.bottomLeft());
    glow.setColorAt(0, QColor(0xff, 0xfb, 0xd0));
    glow.setColorAt(1, QColor(0xff, 0x9a, 0x1f));
    painter.fillRect(shot, glow);
}

void InvadersWindowView::mousePressEvent(QMouseEvent *event) {
    const QPoint pos = event->position().toPoint();
    core_.mousePressed(pos.x(), pos.y());
    refresh();
}

void InvadersWindowView::mouseMoveEvent(QMouseEvent *event) {
    core_.mouseMoved(event->position().toPoint().x());
    refresh();
}

void InvadersWindowView::keyPressEvent(QKeyEvent *event) {
    // A step of a key is as far as a brisk pointer moves between two of its events.
    constexpr int kKeyStep = 12;
    const QRect ship = core_.ship.geometry;
    const int half = ship.width() / 2;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int step = event->key() == Qt::Key_Left ? -kKeyStep : kKeyStep;
        // The new x is the centre plus 1 plus the step, kept within half a ship of either edge. A
        // ship at left 236, width 32, has centre 251, so Right sends 264; the clamp keeps x
        // between 16 and 488 on a field 504 wide.
        core_.mouseMoved(std::clamp(ship.center().x() + 1 + step, half, core_.clientSize().width() - half));
        break;
    }
    case Qt::Key_Space:
    case Qt::Key_Up:
        // The shot starts from the middle of the ship's top edge, as a click there would.
        core_.mousePressed(ship.center().x(), ship.top());
        break;
    default:
        // Every other key goes to QDialog, where Escape closes the window.
        QDialog::keyPressEvent(event);
        return;
    }
    // Only the keys handled above lead to a repaint.
    refresh();
}
