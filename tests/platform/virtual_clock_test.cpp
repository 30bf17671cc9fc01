// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Tests VirtualClock, a simulated time source whose timers fire in order as advance or runUntil
// moves the clock forward, with no real waiting. Each timer is built through the fixture's make,
// whose handler appends the timer's name and the current time to log. An expected vector of Fired
// pairs therefore pins down both the order and the moment of every tick. The tests cover ties,
// disabled and zero-interval timers, changes made from inside a handler, period restarts,
// runUntil's early stop and the wrapping time of day.
struct Fired {
    QString name;
    int64_t at;
    bool operator==(const Fired &) const = default;
};

class VirtualClockTest : public ::testing::Test {
protected:
    VirtualClock clock;
    std::vector<Fired> log;

    // The caller owns the timer through the returned unique_ptr; the handler keeps only a raw
    // pointer and this, so it must not run after the timer or the fixture is gone.
    std::unique_ptr<Timer> make(const char *name, int interval, bool enabled = true) {
        auto timer = clock.createTimer(name, interval);
        Timer *raw = timer.get();
        // The raw pointer is taken before the return moves the unique_ptr out; the object keeps
        // its address, so raw->name() stays valid while the caller holds the timer.
        timer->setHandler([this, raw] { log.push_back({raw->name(), clock.now()}); });
        timer->setEnabled(enabled);
        return timer;
    }
};

TEST_F(VirtualClockTest, FiresDueTicksInTimeOrderAndCreationOrderOnTies) {
    auto a = make("a", 30);
    auto b = make("b", 50);
    // a ticks every 30 and b every 50, so at 150 both are due; a fires first because it was
    // created first.
    clock.advance(150);
    const std::vector<Fired> expected{{"a", 30},  {"b", 50},  {"a", 60},  {"a", 90},
                                      {"b", 100}, {"a", 120}, {"a", 150}, {"b", 150}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(clock.now(), 150);
}

TEST_F(VirtualClockTest, DisabledAndZeroIntervalTimersNeverTick) {
    auto off = make("off", 10, false);
    auto zero = make("zero", 0);
    clock.advance(1000);
    EXPECT_TRUE(log.empty());
}

TEST_F(VirtualClockTest, EnablingInsideATickStartsOneIntervalLater) {
    // later stays disabled until starter's handler enables it at 40, so its period counts from 40:
    // 140, 240 and 340, while 440 lies past the 400 advanced.
    auto later = make("later", 100, false);
    auto starter = make("starter", 40);
    starter->setHandler([&] {
        log.push_back({"starter", clock.now()});
        starter->setEnabled(false);
        later->setEnabled(true);
    });
    clock.advance(400);
    const std::vector<Fired> expected{{"starter", 40}, {"later", 140}, {"later", 240}, {"later", 340}};
    EXPECT_EQ(log, expected);
}

TEST_F(VirtualClockTest, ATickCanStopAnotherTimerDueAtTheSameMoment) {
    auto first = make("first", 100);
    auto second = make("second", 100);
    first->setHandler([&] {
        log.push_back({"first", clock.now()});
        // second is also due at 100, but it is disabled before its turn and so never fires.
        second->setEnabled(false);
    });
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<Fired>{{"first", 100}}));
}

TEST_F(VirtualClockTest, ReEnablingOrRetimingRestartsThePeriod) {
    auto t = make("t", 100);
    clock.advance(70);
    t->setEnabled(false);
    t->setEnabled(true); // restarts at 70
    clock.advance(50);   // 120: nothing yet
    EXPECT_TRUE(log.empty());
    clock.advance(50);  // 170
    t->setInterval(10); // restarts at 170
    clock.advance(10);
    EXPECT_EQ(log, (std::vector<Fired>{{"t", 170}, {"t", 180}}));
}

TEST_F(VirtualClockTest, RunUntilStopsAtTheTickThatMadeItTrue) {
    int ticks = 0;
    auto t = make("t", 25);
    t->setHandler([&] { ++ticks; });
    // Ticks come at 25, 50 and 75; runUntil returns true at the third, leaving now at 75.
    EXPECT_TRUE(clock.runUntil([&] { return ticks == 3; }, 1000));
    EXPECT_EQ(clock.now(), 75);
    // The limit is relative: 75 + 100 = 175. Ticks at 100, 125, 150 and 175 raise the count to 7,
    // short of 100, so the call returns false.
    EXPECT_FALSE(clock.runUntil([&] { return ticks == 100; }, 100));
    EXPECT_EQ(clock.now(), 175);
    EXPECT_EQ(ticks, 7);
}

TEST_F(VirtualClockTest, TimeOfDayFollowsTheClockAndWrapsAtMidnight) {
    // Time of day is in seconds; advance(1000) adds one second, so 86399.5 becomes 86400.5 and
    // wraps to 0.5.
    VirtualClock late(86399.5);
    EXPECT_DOUBLE_EQ(late.timeOfDay(), 86399.5);
    late.advance(1000);
    EXPECT_DOUBLE_EQ(late.timeOfDay(), 0.5);
}

} // namespace
