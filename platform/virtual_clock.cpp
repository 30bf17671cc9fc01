// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/virtual_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>

// A timer driven by the owning clock: it keeps its next due time in clock milliseconds, and its
// creation rank breaks ties between timers due at the same moment.
class VirtualClock::VirtualTimer : public Timer {
public:
    VirtualTimer(VirtualClock &clock, const QString &name, uint64_t order)
        : Timer(name), clock_(clock), order_(order) {}
    // Leaving the clock's list on destruction keeps nextDue from reaching a destroyed timer; the
    // clock asserts that the list is empty when it goes.
    ~VirtualTimer() override {
        auto &list = clock_.timers_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }

    // A timer with an interval of zero or less never fires, even while enabled.
    bool active() const { return enabled() && interval() > 0; }
    int64_t due() const { return due_; }
    uint64_t order() const { return order_; }
    // The next due time counts from the old due time, not from now, so one advance fires every
    // interval it passes: with interval 100, due 100 and advance(350), the timer fires at 100, 200
    // and 300.
    void tick() {
        due_ += interval();
        fire();
    }

protected:
    // This counts from now_, which fireNext has set to the tick's due time, so a timer re-armed
    // inside a handler is due one interval after that tick.
    void reschedule() override { due_ = clock_.now_ + interval(); }

private:
    VirtualClock &clock_;
    uint64_t order_;
    int64_t due_ = 0;
};

VirtualClock::~VirtualClock() { assert(timers_.empty() && "timers must not outlive their clock"); }

std::unique_ptr<Timer> VirtualClock::createTimer(const QString &name, int intervalMs) {
    auto timer = std::make_unique<VirtualTimer>(*this, name, created_++);
    timers_.push_back(timer.get());
    timer->setInterval(intervalMs);
    return timer;
}

// Seconds since midnight, wrapping each day: starting at 43200 with now_ at 3600000 ms gives
// 46800.
double VirtualClock::timeOfDay() const { return std::fmod(startTimeOfDay_ + now_ / 1000.0, 86400.0); }

// The earliest due active timer within the deadline, the earliest created on a tie; null when none
// is due.
VirtualClock::VirtualTimer *VirtualClock::nextDue(int64_t deadline) const {
    VirtualTimer *best = nullptr;
    for (VirtualTimer *t : timers_) {
        if (!t->active() || t->due() > deadline)
            continue;
        if (!best || t->due() < best->due() || (t->due() == best->due() && t->order() < best->order()))
            best = t;
    }
    return best;
}

void VirtualClock::fireNext(VirtualTimer *timer) {
    // The clock never runs backwards.
    now_ = std::max(now_, timer->due());
    // While a handler runs, a nested advance or runUntil trips its assert.
    running_ = true;
    timer->tick();
    running_ = false;
}

void VirtualClock::advance(int64_t ms) {
    // A handler cannot move time: ticks are instantaneous.
    assert(!running_ && "advance called from inside a tick");
    const int64_t deadline = now_ + ms;
    // The next timer is sought again after each tick, because a handler may have re-timed any
    // timer.
    while (VirtualTimer *timer = nextDue(deadline))
        fireNext(timer);
    now_ = deadline;
}

bool VirtualClock::runUntil(const std::function<bool()> &pred, int64_t limitMs) {
    assert(!running_ && "runUntil called from inside a tick");
    const int64_t deadline = now_ + limitMs;
    // When pred already holds, nothing fires and the clock stays where it is.
    while (!pred()) {
        VirtualTimer *timer = nextDue(deadline);
        if (!timer) {
            // With no tick left before the deadline, the clock goes to the deadline and pred is
            // checked one last time.
            now_ = deadline;
            return pred();
        }
        fireNext(timer);
    }
    return true;
}
