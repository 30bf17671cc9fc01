// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <mutex>

// Counts the submissions of each client address over a sliding minute.
// Thread-safe: the connections are served on several threads.
class RateLimiter {
public:
    // limit 0 lets everything through.
    explicit RateLimiter(int limitPerMinute) : limit_(limitPerMinute) {}

    // Records one submission at `now` (a monotonic time) and tells whether
    // it is within the limit. Refused submissions count too, so a client that
    // keeps hammering stays refused until it slows down.
    bool allow(const QString &address, std::chrono::milliseconds now);

    int trackedAddresses() const;

private:
    void forgetQuietAddresses(std::chrono::milliseconds now);

    const int limit_;
    mutable std::mutex mutex_;
    QHash<QString, std::deque<std::chrono::milliseconds>> recent_;
    std::chrono::milliseconds lastSweep_{0};
};
