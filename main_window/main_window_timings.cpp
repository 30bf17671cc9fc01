// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "platform/game_settings.h"

int Form1::walkSpeed() const { return Timer1->interval(); }

int Form1::danceTime() const { return Timer2->interval(); }

void Form1::setTimings(int walk, int dance) {
    const game_settings::Timings kept = game_settings::storeTimings(services().settings, walk, dance);
    Timer1->setInterval(kept.walk);
    Timer2->setInterval(kept.dance);
}

void Form1::pauseIdleWatch() { TimerShow->setEnabled(false); }

void Form1::resumeIdleWatch() { TimerShow->setEnabled(true); }
