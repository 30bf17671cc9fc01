// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/panel.h"
#include "platform/services.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class MainWindow;

// The mini-game's core: a formation of hawks sweeps over the farm and the
// player's saucer shoots them down one shot at a time. It owns the window's
// state, what its controls show and its five timers; frmInvView paints it and
// forwards the mouse.
//
// The game's own names, as they are met here:
//   Img        the invaders of the formation (1..21; 0 is the design element)
//   imgDole    an invader hit and falling; imgStoj one fallen and standing
//   Image1     the ship; imgPuc its normal picture, imgBzz its crash picture
//   Shape1     the shot; Picture1 the top bar with the level and imgLife, the lives
//   Sudar      the ship crashes
//   stojLife   seconds a standing invader has left
class frmInv {
public:
    static constexpr int kInvaders = 21;
    static constexpr int kColumns = 7;
    static constexpr int kLives = 3;
    // Every frame delay of the window's strips is a multiple of this.
    static constexpr int kFrameQuantum = 40;

    frmInv(MainWindow &main, const Services &services);
    ~frmInv();
    frmInv(const frmInv &) = delete;
    frmInv &operator=(const frmInv &) = delete;

    void Form_Load();
    void Form_Unload();
    // nLevel 0 starts a new game at level 1; otherwise the level after nLevel, lives kept.
    void NewGame(int16_t nLevel);
    void Sudar();

    // Mouse events of the client area; every button fires.
    void Form_MouseDown(int x, int y);
    void Form_MouseMove(int x);

    void Timer1_Timer(); // the formation
    void Timer2_Timer(); // the shot
    void Timer3_Timer(); // falling invaders
    void Timer4_Timer(); // standing invaders age
    void Timer5_Timer(); // end of the crash pause

    // Runs after every timer tick, so that the window repaints what changed.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // The window's client area, in pixels.
    QSize clientSize() const { return clientSize_; }
    // Every panel of the window in its designed drawing order; `Panel::z` moves
    // a panel before or behind the others.
    std::vector<const Panel *> panels() const;

    // What the window shows.
    QString caption;
    Panel Picture1;
    std::array<Panel, kLives> imgLife{};
    std::array<Panel, kInvaders + 1> Img{};
    std::array<Panel, kInvaders + 1> imgDole{};
    std::array<Panel, kInvaders + 1> imgStoj{};
    Panel Image1;
    Panel imgPuc;
    Panel imgBzz;
    Panel Shape1; // a solid rectangle, no picture

    // The game in progress.
    int16_t moveDir = 1;
    int16_t curLevel = 1;
    int16_t lostLives = 0;
    std::array<int16_t, kInvaders + 1> stojLife{};
    QString levelWord;

    std::unique_ptr<Timer> Timer1, Timer2, Timer3, Timer4, Timer5;

    // Formation step of a level: 250 - 20 x level ms, 50 ms from level 10 on.
    static int formationStep(int level);

private:
    void createTimers();
    void designControls();
    bool touchesShip(const Panel &other) const;
    void showShipPicture(const Panel &source, bool animated);
    void clearFallen();
    void showLives();
    bool anyInvaderVisible() const;
    // Ticks and mouse events wait while the game-over message is open.
    bool waiting() const { return gameOverOpen_; }

    MainWindow &main_;
    const Services &services_;
    QSize clientSize_;
    std::function<void()> changed_;
    bool gameOverOpen_ = false;
    uint32_t games_ = 0; // counts the games started, so a tick stops when its game ended
};
