// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rate_limiter.h"

namespace {
constexpr std::chrono::milliseconds Window{60'000};
} // namespace

bool RateLimiter::allow(const QString &address, std::chrono::milliseconds now) {
    if (limit_ <= 0)
        return true;
    const std::lock_guard lock(mutex_);
    forgetQuietAddresses(now);
    std::deque<std::chrono::milliseconds> &times = recent_[address];
    while (!times.empty() && now - times.front() >= Window)
        times.pop_front();
    const bool allowed = int(times.size()) < limit_;
    // Keep at most one window's worth, so a flood costs no more memory than
    // the limit allows.
    if (int(times.size()) >= limit_)
        times.pop_front();
    times.push_back(now);
    return allowed;
}

int RateLimiter::trackedAddresses() const {
    const std::lock_guard lock(mutex_);
    return int(recent_.size());
}

void RateLimiter::forgetQuietAddresses(std::chrono::milliseconds now) {
    if (now - lastSweep_ < Window)
        return;
    lastSweep_ = now;
    for (auto it = recent_.begin(); it != recent_.end();) {
        if (it->empty() || now - it->back() >= Window)
            it = recent_.erase(it);
        else
            ++it;
    }
}
