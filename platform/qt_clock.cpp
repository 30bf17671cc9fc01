// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_clock.h"

#include <QTime>
#include <QTimer>

class QtClock::QtTimer : public Timer {
public:
    // The lambda keeps a reference to the clock, so the clock must outlive each timer it creates.
    QtTimer(const QString &name, const QtClock &clock) : Timer(name) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this, &clock] {
            // The timer's own work runs first, then the hook, so the windows repaint after the
            // state has changed.
            fire();
            if (clock.afterTick_)
                clock.afterTick_();
        });
    }

protected:
    void reschedule() override {
        // A disabled timer or an interval of zero or less stops; starting again restarts the
        // countdown from the full interval.
        if (enabled() && interval() > 0)
            timer_.start(interval());
        else
            timer_.stop();
    }

private:
    QTimer timer_;
};

std::unique_ptr<Timer> QtClock::createTimer(const QString &name, int intervalMs) {
    auto timer = std::make_unique<QtTimer>(name, *this);
    timer->setInterval(intervalMs);
    return timer;
}

// Seconds since midnight with millisecond steps: half a second past one in the morning gives
// 3600.5.
double QtClock::timeOfDay() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }
