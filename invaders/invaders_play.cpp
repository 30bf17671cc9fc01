// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/invaders/invaders_window.h"

namespace {

constexpr int kFormationStep = 10; // pixels sideways per tick, and down at a turn
constexpr int kEdgeGap = 10;       // the formation turns this close to an edge
constexpr int kShotStep = 15;      // pixels up per tick
constexpr int kFallStep = 10;      // pixels down per tick
constexpr int16_t kStandSeconds = 3;

bool strictlyInside(QPoint point, const QRect &area) {
    return area.left() < point.x() && point.x() < area.left() + area.width() && area.top() < point.y() &&
           point.y() < area.top() + area.height();
}

} // namespace

// Fires a single shot and is ignored while the crash timer runs or a shot is already flying, so at
// most one shot is ever in the air. The shot is centred on the ship, with its top at the ship's
// top: a ship at left 100 and width 40 with a shot 4 wide puts the shot's left at 100 + 20 - 2 =
// 118.
void InvadersWindow::mousePressed(int, int) {
    if (crashTimer->enabled() || shot.visible)
        return;
    const QRect shipArea = ship.geometry;
    shot.moveTo(shipArea.left() + shipArea.width() / 2 - shot.geometry.width() / 2, shipArea.top());
    shot.visible = true;
    shotTimer->setEnabled(true);
}

// Centres the ship on the pointer, then tests standing invaders against the whole stretch the ship
// swept in this move. Nothing moves while the crash timer runs.
void InvadersWindow::mouseMoved(int x) {
    if (crashTimer->enabled())
        return;
    const int width = ship.geometry.width();
    const int oldLeft = ship.geometry.left();
    const int newLeft = x - width / 2;
    // The whole stretch the ship swept in this move, not just where it lands.
    const int sweptLeft = x <= oldLeft ? newLeft : oldLeft;
    const int sweptRight = x <= oldLeft ? oldLeft : newLeft;
    ship.geometry.moveLeft(newLeft);

    // Invader arrays are used from index 1 to kInvaders; element 0 only lends its height to
    // fallTick.
    for (int i = 1; i <= kInvaders; ++i) {
        const QRect s = standingInvaders[i].geometry;
        if (!standingInvaders[i].visible)
            continue;
        // An invader counts as hit when its left lies strictly between sweptLeft minus its width
        // and sweptRight plus the ship's width, together with the vertical test on the ship's top.
        if (ship.geometry.top() < s.top() + s.width() && s.left() < sweptRight + width &&
            sweptLeft - s.width() < s.left()) {
            showShipPicture(crashPicture, true);
            crash();
        }
    }
}

// Moves every formation panel, hidden ones included, so that revived invaders stay in step. Only
// visible invaders can cause a turn, and the test uses the position after this tick's move: with a
// client width of 640, a right-moving invader at left 600 and width 32 reaches 632, which is past
// 630, so the formation turns.
void InvadersWindow::formationTick() {
    const int clientWidth = clientSize_.width();
    bool turn = false;
    for (int i = 1; i <= kInvaders; ++i) {
        Panel &invader = formation[i];
        invader.geometry.translate(kFormationStep * formationDirection, 0);
        if (!invader.visible)
            continue;
        const QRect r = invader.geometry;
        if (formationDirection < 0 ? r.left() < kEdgeGap : r.left() + r.width() > clientWidth - kEdgeGap)
            turn = true;
    }
    if (!turn)
        return;

    // The direction flips, and the whole formation steps down once.
    formationDirection = static_cast<int16_t>(-formationDirection);
    // The loop ends once games_ differs from this snapshot. Only crash() runs inside the loop, so
    // a crash that changes games_ keeps the remaining invaders from stepping down.
    const uint32_t game = games_;
    for (int i = 1; i <= kInvaders && games_ == game; ++i) {
        formation[i].geometry.translate(0, kFormationStep);
        if (formation[i].visible && touchesShip(formation[i]))
            crash();
    }
}

// The shot rises by kShotStep. Leaving the top hides it and stops its timer, but the hit test
// below still runs at the new position on this tick.
void InvadersWindow::shotTick() {
    shot.geometry.translate(0, -kShotStep);
    if (shot.geometry.top() < 0) {
        shot.visible = false;
        shotTimer->setEnabled(false);
    }

    const QPoint corner = shot.geometry.topLeft();
    for (int i = 1; i <= kInvaders; ++i) {
        // A hit needs the shot's top-left corner strictly inside a visible invader. The loop does
        // not break, so one shot can bring down every invader it overlaps.
        if (!formation[i].visible || !strictlyInside(corner, formation[i].geometry))
            continue;
        shot.visible = false;
        formation[i].visible = false;
        shotTimer->setEnabled(false);
        // A hit invader becomes a falling invader that starts where it was hit.
        fallingInvaders[i].moveTo(formation[i].geometry.left(), formation[i].geometry.top());
        fallingInvaders[i].visible = true;
        fallTimer->setEnabled(true);
    }

    if (!anyInvaderVisible())
        startLevelAfter(currentLevel);
}

void InvadersWindow::fallTick() {
    // With a client height of 500 and falling invaders 20 high, landing is 480. A top that goes
    // from 475 to 485 lands.
    const int landing = clientSize_.height() - fallingInvaders[0].geometry.height();
    for (int i = 1; i <= kInvaders; ++i) {
        Panel &falling = fallingInvaders[i];
        if (!falling.visible)
            continue;
        falling.geometry.translate(0, kFallStep);
        if (falling.geometry.top() > landing) {
            falling.visible = false;
            Panel &standing = standingInvaders[i];
            // The landed invader stands on the bottom edge at the column it fell in, and its
            // countdown restarts.
            standing.moveTo(falling.geometry.left(), clientSize_.height() - standing.geometry.height());
            standing.visible = true;
            standingSeconds[i] = kStandSeconds;
        }
        // This also tests the invader that just landed on this tick.
        if (touchesShip(falling))
            crash();
    }

    // Once invaders fall, a formation that reaches the ship ends the game at once.
    for (int i = 1; i <= kInvaders; ++i) {
        if (formation[i].visible && touchesShip(formation[i])) {
            // Hiding it keeps the same invader from ending the game again on the next tick.
            formation[i].visible = false;
            lostLives = kLives - 1;
            crash();
        }
    }
}

// Each call takes one count from every visible standing invader. Starting from kStandSeconds it
// goes 2, 1, 0, so the invader disappears on the third call.
void InvadersWindow::standTick() {
    for (int i = 1; i <= kInvaders; ++i) {
        if (!standingInvaders[i].visible)
            continue;
        --standingSeconds[i];
        if (standingSeconds[i] < 1)
            standingInvaders[i].visible = false;
    }
}

// Stopping the crash timer lets mousePressed and mouseMoved respond again.
void InvadersWindow::crashEndTick() {
    showShipPicture(shipPicture, false);
    crashTimer->setEnabled(false);
    clearFallen();
}
