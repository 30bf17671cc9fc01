// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/invaders/invaders_window.h"

#include "assets/picture_catalog.h"
#include "game/main_window.h"
#include "platform/host.h"
#include "windows/invaders/invaders_texts.h"

namespace {

constexpr int kInvaderSize = 36;    // Img(0), imgDole(0) and imgBzz
constexpr int kPictureSize = 32;    // imgStoj(0), Image1 and imgPuc
constexpr int kLifeSize = 18;       // imgLife
constexpr QSize kShotSize{5, 23};   // Shape1
constexpr int kBarHeight = 24;      // Picture1, set at load
constexpr int kShipAboveBottom = 2; // the ship's gap to the bottom of the client area
constexpr int kLifeTop = 4;         // imgLife inside Picture1
constexpr int kWindowColumns = 14;  // the window is 14 invaders wide
constexpr int kWindowRows = 9;      // and 9 high

// Frame delays of the strips that animate by themselves, multiples of the
// window's frame quantum (frmInv::kFrameQuantum).
constexpr int kWingBeat = 160;
constexpr int kTumble = 80;
constexpr int kDazed = 200;
constexpr int kCrash = 120;

// Drawing order: falling invaders behind everything, the formation in front.
constexpr int kBehind = -1;
constexpr int kInFront = 1;

// Formation steps: 250 - 20 x level ms up to level 9, then 50 ms.
constexpr int kFirstStep = 250;
constexpr int kStepPerLevel = 20;
constexpr int kFastestFrom = 10;
constexpr int kFastestStep = 50;

Panel designed(const QString &picture, int width, int height, bool animated = false, int frameDelay = 100) {
    Panel panel;
    panel.show(pictures::byName(picture));
    panel.geometry = QRect(0, 0, width, height);
    panel.animated = animated;
    panel.frameDelay = frameDelay;
    return panel;
}

} // namespace

frmInv::frmInv(MainWindow &main, const Services &services)
    : main_(main), services_(services), clientSize_(kWindowColumns * kInvaderSize, kWindowRows * kInvaderSize) {
    designControls();
    createTimers();
}

frmInv::~frmInv() = default;

int frmInv::formationStep(int level) {
    return level >= kFastestFrom ? kFastestStep : kFirstStep - kStepPerLevel * level;
}

void frmInv::createTimers() {
    Clock &clock = services_.clock;
    auto make = [this, &clock](const char *name, int interval, void (frmInv::*handler)()) {
        auto timer = clock.createTimer(QLatin1String(name), interval);
        timer->setHandler([this, handler] {
            if (waiting())
                return;
            (this->*handler)();
            if (changed_)
                changed_();
        });
        return timer;
    };
    Timer1 = make("Timer1", formationStep(1), &frmInv::Timer1_Timer);
    Timer2 = make("Timer2", 60, &frmInv::Timer2_Timer);
    Timer3 = make("Timer3", 100, &frmInv::Timer3_Timer);
    Timer4 = make("Timer4", 1000, &frmInv::Timer4_Timer);
    Timer5 = make("Timer5", 2000, &frmInv::Timer5_Timer);
}

void frmInv::designControls() {
    Picture1.geometry = QRect(0, 0, clientSize_.width(), kBarHeight);
    Picture1.align = Panel::Align::Left;
    Picture1.bold = true;
    Picture1.visible = true;
    for (Panel &life : imgLife) {
        life = designed(QStringLiteral("Inv_imgLife"), kLifeSize, kLifeSize);
        life.parent = &Picture1;
    }
    Img[0] = designed(QStringLiteral("Inv_Img"), kInvaderSize, kInvaderSize, true, kWingBeat);
    imgDole[0] = designed(QStringLiteral("Inv_imgDole"), kInvaderSize, kInvaderSize, true, kTumble);
    imgStoj[0] = designed(QStringLiteral("Inv_imgStoj"), kPictureSize, kPictureSize, true, kDazed);
    imgPuc = designed(QStringLiteral("Inv_imgPuc"), kPictureSize, kPictureSize);
    imgBzz = designed(QStringLiteral("Inv_imgBzz"), kInvaderSize, kInvaderSize, false, kCrash);
    Image1 = designed(QStringLiteral("Inv_imgPuc"), kPictureSize, kPictureSize);
    Image1.geometry.moveLeft((clientSize_.width() - kPictureSize) / 2);
    Image1.visible = true;
    Shape1.geometry = QRect(QPoint(0, 0), kShotSize);
}

std::vector<const Panel *> frmInv::panels() const {
    std::vector<const Panel *> list{&Picture1};
    for (const Panel &life : imgLife)
        list.push_back(&life);
    for (const auto *set : {&Img, &imgDole, &imgStoj})
        for (const Panel &panel : *set)
            list.push_back(&panel);
    for (const Panel *panel : {&Image1, &imgPuc, &imgBzz, &Shape1})
        list.push_back(panel);
    return list;
}

void frmInv::Form_Load() {
    main_.pauseIdleWatch();

    for (int i = 1; i <= kInvaders; ++i) {
        Img[i] = Img[0];
        Img[i].z = kInFront;
        imgDole[i] = imgDole[0];
        imgDole[i].z = kBehind;
        imgStoj[i] = imgStoj[0];
    }

    caption = inv_texts::caption();
    levelWord = inv_texts::levelWord();

    Image1.geometry.moveTop(clientSize_.height() - Image1.geometry.height() - kShipAboveBottom);
    Picture1.geometry.setHeight(kBarHeight);

    Timer4->setEnabled(true);
    NewGame(0);
}

void frmInv::Form_Unload() {
    for (Timer *timer : {Timer1.get(), Timer2.get(), Timer3.get(), Timer4.get(), Timer5.get()})
        timer->setEnabled(false);
    main_.resumeIdleWatch();
}

void frmInv::NewGame(int16_t nLevel) {
    showShipPicture(imgPuc, false);
    Timer5->setEnabled(false);
    if (nLevel == 0) {
        lostLives = 0;
        ++games_;
    }

    const int barRight = Picture1.geometry.width();
    for (int k = 0; k < kLives; ++k) {
        imgLife[k].moveTo(barRight - 60 + 20 * k, kLifeTop);
        imgLife[k].visible = true;
    }
    showLives();

    for (int i = 1; i <= kInvaders; ++i) {
        imgDole[i].visible = false;
        imgStoj[i].visible = false;
        stojLife[i] = 0;
        const int width = Img[i].geometry.width();
        const int height = Img[i].geometry.height();
        Img[i].moveTo(width * ((i - 1) % kColumns), Picture1.geometry.height() + (i - 1) / kColumns * height);
        Img[i].visible = true;
    }

    moveDir = 1;
    Timer2->setEnabled(false);
    Shape1.visible = false;

    curLevel = static_cast<int16_t>(nLevel + 1);
    Picture1.caption = QStringLiteral("  ") + levelWord + ' ' + QString::number(curLevel);
    Timer1->setInterval(formationStep(curLevel));
    Timer1->setEnabled(true);
}

void frmInv::Sudar() {
    showShipPicture(imgBzz, true);
    clearFallen();
    ++lostLives;
    if (lostLives >= kLives) {
        gameOverOpen_ = true;
        // The message waits for the player with the crash in full view: the
        // window catches up with the ship's last move before it opens.
        if (changed_)
            changed_();
        services_.host.messageBox(main_.windowCaption(), inv_texts::gameOver(), Host::Buttons::Ok, Host::Icon::None);
        gameOverOpen_ = false;
        NewGame(0);
        return;
    }
    showLives();
    Timer5->setEnabled(true);
}

// Contact rule for the formation and falling invaders, both taken as squares
// of their own width; sideways it measures the ship's width on both sides.
bool frmInv::touchesShip(const Panel &other) const {
    const QRect ship = Image1.geometry;
    const QRect o = other.geometry;
    return ship.top() < o.top() + o.width() && o.left() < ship.left() + ship.width() &&
           ship.left() - ship.width() < o.left();
}

void frmInv::showShipPicture(const Panel &source, bool animated) {
    Image1.show(source.picture);
    Image1.frameDelay = source.frameDelay;
    Image1.animated = animated;
}

void frmInv::clearFallen() {
    for (int i = 1; i <= kInvaders; ++i) {
        imgDole[i].visible = false;
        imgStoj[i].visible = false;
        stojLife[i] = 0;
    }
}

// The icons of the lives lost go; those left stay.
void frmInv::showLives() {
    for (int k = 0; k < kLives; ++k)
        imgLife[k].visible = k >= lostLives;
}

bool frmInv::anyInvaderVisible() const {
    for (int i = 1; i <= kInvaders; ++i)
        if (Img[i].visible)
            return true;
    return false;
}
