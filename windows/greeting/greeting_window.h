// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/picture.h"
#include "platform/services.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

// The greeting: a hen rises over the fence and says hello, in five pictures
// shown from 4 down to 0, 0.8 seconds apart, to a greeting tune. A click, a
// key or the close box ends it with a click of sound.
class GreetingWindow {
public:
    static constexpr int kPictures = 5;
    static constexpr int kStepMs = 800;

    explicit GreetingWindow(const Services &services);
    ~GreetingWindow();
    GreetingWindow(const GreetingWindow &) = delete;
    GreetingWindow &operator=(const GreetingWindow &) = delete;

    void open();
    void showNextPicture();
    // A click anywhere in the window, or any key: the window closes.
    void clicked();
    void keyPressed();
    // The window is about to close, by whatever means; only the first call counts.
    void close();
    bool closed() const { return closed_; }

    // Asks the window to close (a click or a key closes it from inside).
    void setCloseRequested(std::function<void()> close) { close_ = std::move(close); }
    // Runs after every timer tick, so that the window repaints what changed.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    QSize clientSize() const;

    // What the window shows.
    const QString caption = QCoreApplication::translate("GreetingWindow", "        Hi !");
    std::array<Picture, kPictures> sequence{}; // the pictures of the sequence
    Picture background;                        // the picture shown now
    int16_t pictureIndex = 0;

    std::unique_ptr<Timer> stepTimer;

private:
    void requestClose();

    const Services &services_;
    std::function<void()> close_;
    std::function<void()> changed_;
    bool closed_ = false;
};
