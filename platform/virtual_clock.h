// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <functional>
#include <vector>

// A clock that only moves when told to. Due timers fire in time order (timers
// due at the same moment in the order they were created), each handler seeing
// the clock at its own due time. Handlers may enable, disable or re-time any
// timer; a timer enabled during a tick first fires one interval later.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double startTimeOfDay = 12 * 3600.0) : startTimeOfDay_(startTimeOfDay) {}
    ~VirtualClock() override;

    std::unique_ptr<Timer> createTimer(const QString &name, int intervalMs) override;
    double timeOfDay() const override;

    int64_t now() const { return now_; }
    // Moves the clock on by ms, firing every tick due on the way.
    void advance(int64_t ms);
    // Fires ticks one by one until pred holds or limitMs have passed; true when
    // pred holds. The clock stops at the tick that made pred true.
    bool runUntil(const std::function<bool()> &pred, int64_t limitMs);

private:
    class VirtualTimer;
    friend class VirtualTimer;

    VirtualTimer *nextDue(int64_t deadline) const;
    void fireNext(VirtualTimer *timer);

    double startTimeOfDay_;
    int64_t now_ = 0;
    uint64_t created_ = 0;
    bool running_ = false;
    std::vector<VirtualTimer *> timers_;
};
