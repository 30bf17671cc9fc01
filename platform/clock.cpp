// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

void Timer::setInterval(int ms) {
    interval_ = ms;
    reschedule();
}

void Timer::setEnabled(bool on) {
    if (enabled_ == on)
        return;
    enabled_ = on;
    reschedule();
}
