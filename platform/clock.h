// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <memory>

// A named timer: an interval in milliseconds, an enabled flag and a handler
// that runs on every tick. Like the toolkit timers the game grew up with,
// changing the interval of a running timer starts its period afresh, and an
// interval of 0 never ticks.
class Timer {
public:
    explicit Timer(QString name) : name_(std::move(name)) {}
    virtual ~Timer() = default;
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;

    const QString &name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }

    void setInterval(int ms);
    void setEnabled(bool on);
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    // The backend starts or stops its ticking to match interval() and enabled().
    virtual void reschedule() = 0;
    void fire() const {
        if (handler_)
            handler_();
    }

private:
    QString name_;
    int interval_ = 0;
    bool enabled_ = false;
    std::function<void()> handler_;
};

// Makes timers and tells the time of day.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<Timer> createTimer(const QString &name, int intervalMs) = 0;
    // Seconds since midnight, with fraction.
    virtual double timeOfDay() const = 0;
};
