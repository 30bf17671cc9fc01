// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "platform/game_settings.h"

// The getters read the live timer intervals, so they report whatever setTimings last applied.
int MainWindowCore::walkSpeed() const { return walkTimer->interval(); }

int MainWindowCore::danceTime() const { return removalTimer->interval(); }

void MainWindowCore::setTimings(int walk, int dance) {
    // The timers take the values storeTimings returns rather than the arguments as given.
    const game_settings::Timings kept = game_settings::storeTimings(services().settings, walk, dance);
    walkTimer->setInterval(kept.walk);
    removalTimer->setInterval(kept.dance);
}

// Disables the idle timer; resumeIdleWatch turns it back on.
void MainWindowCore::pauseIdleWatch() { idleTimer->setEnabled(false); }

void MainWindowCore::resumeIdleWatch() { idleTimer->setEnabled(true); }
