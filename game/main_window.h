// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// What a secondary window sees of the main window: the language and caption
// it takes over, the two animation timings, and the idle watch, which waits
// while a window of its own keeps the player busy.
class MainWindow {
public:
    virtual ~MainWindow() = default;
    virtual int16_t shownLanguage() const = 0;
    virtual QString windowCaption() const = 0;
    // Milliseconds a walking chicken takes per cell, and a found line dances.
    virtual int walkSpeed() const = 0;
    virtual int danceTime() const = 0;
    // Each timing is kept within its range; both are stored in the settings
    // and taken by the board at once.
    virtual void setTimings(int walk, int dance) = 0;
    virtual void pauseIdleWatch() = 0;
    virtual void resumeIdleWatch() = 0;
};
