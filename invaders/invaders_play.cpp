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

void frmInv::Form_MouseDown(int, int) {
    if (Timer5->enabled() || Shape1.visible)
        return;
    const QRect ship = Image1.geometry;
    Shape1.moveTo(ship.left() + ship.width() / 2 - Shape1.geometry.width() / 2, ship.top());
    Shape1.visible = true;
    Timer2->setEnabled(true);
}

void frmInv::Form_MouseMove(int x) {
    if (Timer5->enabled())
        return;
    const int width = Image1.geometry.width();
    const int oldLeft = Image1.geometry.left();
    const int newLeft = x - width / 2;
    // The whole stretch the ship swept in this move, not just where it lands.
    const int L1 = x <= oldLeft ? newLeft : oldLeft;
    const int L2 = x <= oldLeft ? oldLeft : newLeft;
    Image1.geometry.moveLeft(newLeft);

    for (int i = 1; i <= kInvaders; ++i) {
        const QRect s = imgStoj[i].geometry;
        if (!imgStoj[i].visible)
            continue;
        if (Image1.geometry.top() < s.top() + s.width() && s.left() < L2 + width && L1 - s.width() < s.left()) {
            showShipPicture(imgBzz, true);
            Sudar();
        }
    }
}

void frmInv::Timer1_Timer() {
    const int clientWidth = clientSize_.width();
    bool turn = false;
    for (int i = 1; i <= kInvaders; ++i) {
        Panel &invader = Img[i];
        invader.geometry.translate(kFormationStep * moveDir, 0);
        if (!invader.visible)
            continue;
        const QRect r = invader.geometry;
        if (moveDir < 0 ? r.left() < kEdgeGap : r.left() + r.width() > clientWidth - kEdgeGap)
            turn = true;
    }
    if (!turn)
        return;

    moveDir = static_cast<int16_t>(-moveDir);
    const uint32_t game = games_;
    for (int i = 1; i <= kInvaders && games_ == game; ++i) {
        Img[i].geometry.translate(0, kFormationStep);
        if (Img[i].visible && touchesShip(Img[i]))
            Sudar();
    }
}

void frmInv::Timer2_Timer() {
    Shape1.geometry.translate(0, -kShotStep);
    if (Shape1.geometry.top() < 0) {
        Shape1.visible = false;
        Timer2->setEnabled(false);
    }

    const QPoint corner = Shape1.geometry.topLeft();
    for (int i = 1; i <= kInvaders; ++i) {
        if (!Img[i].visible || !strictlyInside(corner, Img[i].geometry))
            continue;
        Shape1.visible = false;
        Img[i].visible = false;
        Timer2->setEnabled(false);
        imgDole[i].moveTo(Img[i].geometry.left(), Img[i].geometry.top());
        imgDole[i].visible = true;
        Timer3->setEnabled(true);
    }

    if (!anyInvaderVisible())
        NewGame(curLevel);
}

void frmInv::Timer3_Timer() {
    const int landing = clientSize_.height() - imgDole[0].geometry.height();
    for (int i = 1; i <= kInvaders; ++i) {
        Panel &falling = imgDole[i];
        if (!falling.visible)
            continue;
        falling.geometry.translate(0, kFallStep);
        if (falling.geometry.top() > landing) {
            falling.visible = false;
            Panel &standing = imgStoj[i];
            standing.moveTo(falling.geometry.left(), clientSize_.height() - standing.geometry.height());
            standing.visible = true;
            stojLife[i] = kStandSeconds;
        }
        if (touchesShip(falling))
            Sudar();
    }

    // Once invaders fall, a formation that reaches the ship ends the game at once.
    for (int i = 1; i <= kInvaders; ++i) {
        if (Img[i].visible && touchesShip(Img[i])) {
            Img[i].visible = false;
            lostLives = kLives - 1;
            Sudar();
        }
    }
}

void frmInv::Timer4_Timer() {
    for (int i = 1; i <= kInvaders; ++i) {
        if (!imgStoj[i].visible)
            continue;
        --stojLife[i];
        if (stojLife[i] < 1)
            imgStoj[i].visible = false;
    }
}

void frmInv::Timer5_Timer() {
    showShipPicture(imgPuc, false);
    Timer5->setEnabled(false);
    clearFallen();
}
