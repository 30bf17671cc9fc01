// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/panel.h"
#include "platform/services.h"

#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class MainWindow;

// A horizontal scroll bar as the window sees it: its range, its steps and
// where the thumb stands. Like a real bar, it never stands outside its range.
struct ScrollBar {
    int min = 0;
    int max = 0;
    int smallChange = 1;
    int largeChange = 1;
    int value = 0;
    QRect geometry;

    int clamped(int v) const { return v < min ? min : v > max ? max : v; }
};

// The animation speed window's core: two bars set the walk speed and the
// dance time of the board while a chicken walks along a row of cells and a
// row of five dances at those rates. On closing, by either way, it stores
// both values and hands them to the main window.
class SpeedWindow {
public:
    SpeedWindow(const Services &services, MainWindow &main);
    ~SpeedWindow();
    SpeedWindow(const SpeedWindow &) = delete;
    SpeedWindow &operator=(const SpeedWindow &) = delete;

    static constexpr int kWalkCells = 15;   // cells 1..15: the walk track
    static constexpr int kFirstDancer = 16; // cells 16..20: the dance row
    static constexpr int kLastDancer = 20;
    static constexpr int kCellSize = 40;
    // The part of the main window's background behind this window starts this far down.
    static constexpr int kBackgroundTop = 300;
    static constexpr uint32_t kBackColor = 0xffc0c0c0;

    void open();
    // The thumb of a bar moved or its value changed: the preview follows at once.
    void walkBarChanged(int value);
    void danceBarChanged(int value);
    void defaultsClicked();
    // Closes the window; the view then closes itself.
    void closeClicked();
    // Stores the two values and hands them to the main window. The close box
    // and the button both end here; only the first call acts.
    void close();
    bool unloaded() const { return unloaded_; }

    void walkTick();
    void danceTick();

    // Runs after every tick of the previews, so the view repaints.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // What the window shows.
    QString caption;
    QSize clientSize;
    Picture background;
    std::array<Panel, kLastDancer + 1> cells{}; // 0 the designed cell, never shown
    Panel danceLabel;                           // dance time
    Panel walkLabel;                            // walk speed
    Panel defaultsButton;
    Panel closeButton;
    ScrollBar walkBar;  // walk speed
    ScrollBar danceBar; // dance time
    std::unique_ptr<Timer> walkTimer, danceTimer;
    int walkerCell = 1; // the walker's cell

private:
    void layOut();
    void setCaptions();
    void setWalkBar(int value);
    void setDanceBar(int value);

    const Services &services_;
    MainWindow &main_;
    bool unloaded_ = false;
    std::function<void()> changed_;
};
