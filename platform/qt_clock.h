// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"

#include <functional>

// Timers backed by precise QTimers on the user-interface thread.
class QtClock : public Clock {
public:
    std::unique_ptr<Timer> createTimer(const QString &name, int intervalMs) override;
    double timeOfDay() const override;

    // Runs after every tick of every timer: the windows repaint what changed.
    void setAfterTick(std::function<void()> hook) { afterTick_ = std::move(hook); }

private:
    class QtTimer;
    std::function<void()> afterTick_;
};
