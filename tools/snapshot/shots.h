// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
class VirtualClock;

// Runs the clock on by `ms` in steps of 10 ms, calling `afterTick` after each,
// as the program looks for changes after every tick.
void runClock(VirtualClock &clock, int64_t ms, const std::function<void()> &afterTick = {});

// Saves two pictures of a shown window: `name.png`, the window painted afresh
// from its core, and `name-screen.png`, what its own repaints left on the
// screen. The two differ where a repaint was missed.
void saveShots(QWidget &window, const QString &folder, const QString &name);

// The mini-game, the high-score window, About, the greeting, the speed and
// the help windows, each in a scene of its own.
void secondaryWindowScenes(const QString &folder);
