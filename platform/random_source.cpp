// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random_source.h"

#include <chrono>

namespace {
uint64_t systemNanoseconds() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
} // namespace

StdRandom StdRandom::fromTime() { return StdRandom(systemNanoseconds(), &systemNanoseconds); }

double StdRandom::uniform() {
    // 53 random bits: uniform on [0, 1) and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void StdRandom::reseed() {
    const uint64_t mixed = engine_() ^ (time_ ? time_() : 0);
    engine_.seed(mixed);
}
