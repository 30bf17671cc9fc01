// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/invaders/invaders_window.h"

#include "assets/picture_catalog.h"
#include "game/main_window.h"
#include "platform/host.h"
#include "windows/invaders/invaders_texts.h"

namespace {

// These sizes fix the client area: 14 x 36 by 9 x 36 gives 504 by 324 pixels, set in the
// constructor before any panel is designed.
constexpr int kInvaderSize = 36;    // formation(0), fallingInvaders(0) and crashPicture
constexpr int kPictureSize = 32;    // standingInvaders(0), ship and shipPicture
constexpr int kLifeSize = 18;       // lifeIcons
constexpr QSize kShotSize{5, 23};   // shot
// The formation's top row starts right under the bar, so open() resets the bar to this height
// before the first level is laid out.
constexpr int kBarHeight = 24;      // levelBar, set at load
constexpr int kShipAboveBottom = 2; // the ship's gap to the bottom of the client area
constexpr int kLifeTop = 4;         // lifeIcons inside levelBar
constexpr int kWindowColumns = 14;  // the window is 14 invaders wide
constexpr int kWindowRows = 9;      // and 9 high

// Frame delays of the strips that animate by themselves, multiples of the
// window's frame quantum (InvadersWindow::kFrameQuantum).
constexpr int kWingBeat = 160;
constexpr int kTumble = 80;
constexpr int kDazed = 200;
constexpr int kCrash = 120;

// Drawing order: falling invaders behind everything, the formation in front.
constexpr int kBehind = -1;
// The view sorts the panels by z with a stable sort, so z -1 draws before lower-numbered ties and
// z 1 after them; panels of equal z keep the order of panels().
constexpr int kInFront = 1;

// Formation steps: 250 - 20 x level ms up to level 9, then 50 ms.
constexpr int kFirstStep = 250;
constexpr int kStepPerLevel = 20;
constexpr int kFastestFrom = 10;
constexpr int kFastestStep = 50;

// Builds a panel at the origin with a picture from the catalog; callers move it into place
// afterwards.
Panel designed(const QString &picture, int width, int height, bool animated = false, int frameDelay = 100) {
    Panel panel;
    panel.show(pictures::byName(picture));
    panel.geometry = QRect(0, 0, width, height);
    panel.animated = animated;
    panel.frameDelay = frameDelay;
    return panel;
}

} // namespace

InvadersWindow::InvadersWindow(MainWindow &main, const Services &services)
    : main_(main), services_(services), clientSize_(kWindowColumns * kInvaderSize, kWindowRows * kInvaderSize) {
    designControls();
    createTimers();
}

InvadersWindow::~InvadersWindow() = default;

int InvadersWindow::formationStep(int level) {
    // Level 1 gives 230 ms, level 5 gives 150 ms and level 9 gives 70 ms; level 10 and every later
    // one stays at 50 ms.
    return level >= kFastestFrom ? kFastestStep : kFirstStep - kStepPerLevel * level;
}

void InvadersWindow::createTimers() {
    Clock &clock = services_.clock;
    // Each timer's handler returns at once while the game-over message is open; otherwise it runs
    // its tick and then tells the view to repaint.
    auto make = [this, &clock](const char *name, int interval, void (InvadersWindow::*handler)()) {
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
    // The formation timer starts at the level 1 step; startLevelAfter() sets the step of each new
    // level.
    formationTimer = make("Timer1", formationStep(1), &InvadersWindow::formationTick);
    shotTimer = make("Timer2", 60, &InvadersWindow::shotTick);
    fallTimer = make("Timer3", 100, &InvadersWindow::fallTick);
    standTimer = make("Timer4", 1000, &InvadersWindow::standTick);
    crashTimer = make("Timer5", 2000, &InvadersWindow::crashEndTick);
}

void InvadersWindow::designControls() {
    levelBar.geometry = QRect(0, 0, clientSize_.width(), kBarHeight);
    levelBar.align = Panel::Align::Left;
    levelBar.bold = true;
    levelBar.visible = true;
    // Each life icon gets the level bar as its parent; startLevelAfter() places the icons by
    // coordinates inside the bar.
    for (Panel &life : lifeIcons) {
        life = designed(QStringLiteral("Inv_imgLife"), kLifeSize, kLifeSize);
        life.parent = &levelBar;
    }
    // Slot 0 of each invader array is the template that open() copies into slots 1 to kInvaders.
    formation[0] = designed(QStringLiteral("Inv_Img"), kInvaderSize, kInvaderSize, true, kWingBeat);
    fallingInvaders[0] = designed(QStringLiteral("Inv_imgDole"), kInvaderSize, kInvaderSize, true, kTumble);
    standingInvaders[0] = designed(QStringLiteral("Inv_imgStoj"), kPictureSize, kPictureSize, true, kDazed);
    shipPicture = designed(QStringLiteral("Inv_imgPuc"), kPictureSize, kPictureSize);
    crashPicture = designed(QStringLiteral("Inv_imgBzz"), kInvaderSize, kInvaderSize, false, kCrash);
    ship = designed(QStringLiteral("Inv_imgPuc"), kPictureSize, kPictureSize);
    // With a width of 504 and a picture of 32, the ship starts at x = 236.
    ship.geometry.moveLeft((clientSize_.width() - kPictureSize) / 2);
    ship.visible = true;
    shot.geometry = QRect(QPoint(0, 0), kShotSize);
}

std::vector<const Panel *> InvadersWindow::panels() const {
    std::vector<const Panel *> list{&levelBar};
    for (const Panel &life : lifeIcons)
        list.push_back(&life);
    // The slot 0 templates are listed as well as slots 1 to kInvaders.
    for (const auto *set : {&formation, &fallingInvaders, &standingInvaders})
        for (const Panel &panel : *set)
            list.push_back(&panel);
    for (const Panel *panel : {&ship, &shipPicture, &crashPicture, &shot})
        list.push_back(panel);
    return list;
}

void InvadersWindow::open() {
    main_.pauseIdleWatch();

    // Only the formation and the falling invaders get a z; the standing invaders keep the
    // template's.
    for (int i = 1; i <= kInvaders; ++i) {
        formation[i] = formation[0];
        formation[i].z = kInFront;
        fallingInvaders[i] = fallingInvaders[0];
        fallingInvaders[i].z = kBehind;
        standingInvaders[i] = standingInvaders[0];
    }

    caption = invaders_texts::caption();
    levelWord = invaders_texts::levelWord();

    // The ship sits 2 pixels above the bottom: 324 - 32 - 2 puts its top at 290.
    ship.geometry.moveTop(clientSize_.height() - ship.geometry.height() - kShipAboveBottom);
    levelBar.geometry.setHeight(kBarHeight);

    // The stand timer is switched on once per session; startLevelAfter() leaves it alone.
    standTimer->setEnabled(true);
    // Level 0 as the previous level starts a new game at level 1.
    startLevelAfter(0);
}

void InvadersWindow::close() {
    for (Timer *timer : {formationTimer.get(), shotTimer.get(), fallTimer.get(), standTimer.get(), crashTimer.get()})
        timer->setEnabled(false);
    main_.resumeIdleWatch();
}

void InvadersWindow::startLevelAfter(int16_t previousLevel) {
    // A crash may have left the ship showing the animated crash picture, so each level starts with
    // the still ship picture and no crash pause running.
    showShipPicture(shipPicture, false);
    crashTimer->setEnabled(false);
    if (previousLevel == 0) {
        lostLives = 0;
        // Only a new game resets the lives lost and counts a game; a next level keeps both.
        ++games_;
    }

    const int barRight = levelBar.geometry.width();
    for (int k = 0; k < kLives; ++k) {
        // The icons stand at barRight - 60, - 40 and - 20; with a bar 504 wide that is x = 444,
        // 464 and 484.
        lifeIcons[k].moveTo(barRight - 60 + 20 * k, kLifeTop);
        lifeIcons[k].visible = true;
    }
    // All icons were just made visible; this hides again those of lives already lost.
    showLives();

    for (int i = 1; i <= kInvaders; ++i) {
        fallingInvaders[i].visible = false;
        standingInvaders[i].visible = false;
        standingSeconds[i] = 0;
        const int width = formation[i].geometry.width();
        const int height = formation[i].geometry.height();
        // Seven columns make three rows under the bar: invader 9 lands in column 1, row 1, at x =
        // 36, y = 24 + 36 = 60.
        formation[i].moveTo(width * ((i - 1) % kColumns), levelBar.geometry.height() + (i - 1) / kColumns * height);
        formation[i].visible = true;
    }

    formationDirection = 1;
    shotTimer->setEnabled(false);
    shot.visible = false;

    // With currentLevel 3 the bar reads "  Level 3" and the formation steps every 190 ms.
    currentLevel = static_cast<int16_t>(previousLevel + 1);
    levelBar.caption = QStringLiteral("  ") + levelWord + ' ' + QString::number(currentLevel);
    formationTimer->setInterval(formationStep(currentLevel));
    formationTimer->setEnabled(true);
}

void InvadersWindow::crash() {
    showShipPicture(crashPicture, true);
    clearFallen();
    ++lostLives;
    if (lostLives >= kLives) {
        // The flag is set before the message opens, so every timer tick that arrives meanwhile
        // returns without running.
        gameOverOpen_ = true;
        // The message waits for the player with the crash in full view: the
        // window catches up with the ship's last move before it opens.
        if (changed_)
            changed_();
        services_.host.messageBox(main_.windowCaption(), invaders_texts::gameOver(), Host::Buttons::Ok,
                                  Host::Icon::None);
        gameOverOpen_ = false;
        // After the message, a new game starts from level 1 with all lives.
        startLevelAfter(0);
        return;
    }
    showLives();
    // The crash timer runs crashEndTick after its 2000 ms interval.
    crashTimer->setEnabled(true);
}

// Contact rule for the formation and falling invaders, both taken as squares
// of their own width; sideways it measures the ship's width on both sides.
bool InvadersWindow::touchesShip(const Panel &other) const {
    // Sideways the other's left edge must lie strictly between ship.left - ship.width and
    // ship.left + ship.width: for the ship at 236, width 32, that is 205 to 267. Vertically, the
    // other's top plus its width must pass the ship's top, so a square at top 260 and width 36
    // reaches 296 > 290 and touches.
    const QRect shipArea = ship.geometry;
    const QRect o = other.geometry;
    return shipArea.top() < o.top() + o.width() && o.left() < shipArea.left() + shipArea.width() &&
           shipArea.left() - shipArea.width() < o.left();
}

void InvadersWindow::showShipPicture(const Panel &source, bool animated) {
    // The picture and frame delay come from the source; the source's own animated flag is not
    // used.
    ship.show(source.picture);
    ship.frameDelay = source.frameDelay;
    ship.animated = animated;
}

void InvadersWindow::clearFallen() {
    for (int i = 1; i <= kInvaders; ++i) {
        fallingInvaders[i].visible = false;
        standingInvaders[i].visible = false;
        // The standing invaders' ages are reset along with their panels.
        standingSeconds[i] = 0;
    }
}

// The icons of the lives lost go; those left stay.
void InvadersWindow::showLives() {
    // lostLives 1 hides icon 0 and keeps icons 1 and 2; 3 or more hides all of them.
    for (int k = 0; k < kLives; ++k)
        lifeIcons[k].visible = k >= lostLives;
}

bool InvadersWindow::anyInvaderVisible() const {
    // The templates in slot 0 are not counted.
    for (int i = 1; i <= kInvaders; ++i)
        if (formation[i].visible)
            return true;
    return false;
}
