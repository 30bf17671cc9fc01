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
// state, what its controls show and its five timers; InvadersWindowView paints it and
// forwards the mouse.
class InvadersWindow {
public:
    static constexpr int kInvaders = 21;
    static constexpr int kColumns = 7;
    static constexpr int kLives = 3;
    // Every frame delay of the window's strips is a multiple of this.
    static constexpr int kFrameQuantum = 40;

    InvadersWindow(MainWindow &main, const Services &services);
    ~InvadersWindow();
    InvadersWindow(const InvadersWindow &) = delete;
    InvadersWindow &operator=(const InvadersWindow &) = delete;

    void open();
    void close();
    // previousLevel 0 starts a new game at level 1; otherwise the level after previousLevel, lives kept.
    void startLevelAfter(int16_t previousLevel);
    void crash();

    // Mouse events of the client area; every button fires.
    void mousePressed(int x, int y);
    void mouseMoved(int x);

    void formationTick(); // the formation
    void shotTick();      // the shot
    void fallTick();      // falling invaders
    void standTick();     // standing invaders age
    void crashEndTick();  // end of the crash pause

    // Runs after every timer tick, so that the window repaints what changed.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // The window's client area, in pixels.
    QSize clientSize() const { return clientSize_; }
    // Every panel of the window in its designed drawing order; `Panel::z` moves
    // a panel before or behind the others.
    std::vector<const Panel *> panels() const;

    // What the window shows.
    QString caption;
    Panel levelBar;
    std::array<Panel, kLives> lifeIcons{};
    std::array<Panel, kInvaders + 1> formation{};
    std::array<Panel, kInvaders + 1> fallingInvaders{};
    std::array<Panel, kInvaders + 1> standingInvaders{};
    Panel ship;
    Panel shipPicture;
    Panel crashPicture;
    Panel shot; // a solid rectangle, no picture

    // The game in progress.
    int16_t formationDirection = 1;
    int16_t currentLevel = 1;
    int16_t lostLives = 0;
    std::array<int16_t, kInvaders + 1> standingSeconds{};
    QString levelWord;

    std::unique_ptr<Timer> formationTimer, shotTimer, fallTimer, standTimer, crashTimer;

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
