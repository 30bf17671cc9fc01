// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/panel.h"
#include "platform/services.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// A multi-line text box that the player reads but cannot change (so it needs
// no limit on its length).
struct HelpTextBox {
    QString text;
    int caret = 0; // position of the caret, 0 before the first character
    bool readOnly = true;
    QRect geometry;
};

// A rectangle drawn around another control.
struct FrameShape {
    QRect geometry;
    uint32_t borderColor = 0;
    int borderWidth = 1;
};

// The help window's core: the rules in a read-only text box, a row of the
// nine colours walking in place above it and the four super chickens with
// their names beside it. The thirteen pictures start moving one after another.
class HelpWindow {
public:
    explicit HelpWindow(const Services &services);
    ~HelpWindow();
    HelpWindow(const HelpWindow &) = delete;
    HelpWindow &operator=(const HelpWindow &) = delete;

    static constexpr int kColours = 9;     // im(0..8): the walking colours
    static constexpr int kPictures = 13;   // im(9..12): Joker, Pilot, Ghost, Boxer
    static constexpr int kStartStep = 100; // ms between two pictures starting
    static constexpr uint32_t kBackColor = 0xffe0e0e0;

    void open();
    void startNextPicture();

    // Runs after every tick of startTimer, so the view repaints.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // What the window shows.
    QString caption;
    QSize clientSize;
    std::array<Panel, kPictures> chickenPictures{};
    HelpTextBox textBox;
    FrameShape textFrame;
    Panel closeButton;
    std::unique_ptr<Timer> startTimer;
    int nextToStart = 0; // the next picture to start

private:
    void layOut();
    void setTexts();

    std::function<void()> changed_;
};
