// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/greeting/greeting_window.h"

#include "assets/picture_catalog.h"
#include "game/sounds.h"
#include "platform/sound.h"

// The sequence is filled from the pictures named Gang_0 to Gang_4.
GreetingWindow::GreetingWindow(const Services &services) : services_(services) {
    for (int k = 0; k < kPictures; ++k)
        sequence[k] = pictures::byName(QStringLiteral("Gang_") + QString::number(k));
    // Each tick moves to the next picture, then calls `changed_` so the view repaints.
    stepTimer = services_.clock.createTimer(QStringLiteral("Timer1"), kStepMs);
    stepTimer->setHandler([this] {
        showNextPicture();
        if (changed_)
            changed_();
    });
}

GreetingWindow::~GreetingWindow() = default;

// The window is sized by the first picture's strip.
QSize GreetingWindow::clientSize() const { return sequence[0].strip; }

void GreetingWindow::open() {
    // The greeting plays whether sound effects are on or not.
    services_.sound.play(sounds::StartTune, SoundPlayer::kAsync);
    // The greeting starts on picture 4. Ticks show 3, 2, 1 and 0; the fifth tick takes the index
    // to -1 and stops the timer, while picture 0 stays shown.
    pictureIndex = kPictures - 1;
    background = sequence[pictureIndex];
    stepTimer->setEnabled(true);
}

void GreetingWindow::showNextPicture() {
    --pictureIndex;
    if (pictureIndex < 0) {
        stepTimer->setEnabled(false); // picture 0 stays
        return;
    }
    background = sequence[pictureIndex];
}

void GreetingWindow::clicked() { requestClose(); }

void GreetingWindow::keyPressed() { requestClose(); }

// `close_` runs first, since the view's `done` calls `close` itself. The `closed_` guard then
// makes this second call do nothing, so the click sounds once.
void GreetingWindow::requestClose() {
    if (close_)
        close_();
    close();
}

void GreetingWindow::close() {
    if (closed_)
        return;
    closed_ = true;
    stepTimer->setEnabled(false);
    services_.sound.play(sounds::Click, SoundPlayer::kAsync);
}
