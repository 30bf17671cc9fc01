// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

// Uniform random numbers in [0, 1), as the game draws them.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double uniform() = 0;
    // Reseeds from the time of day.
    virtual void reseed() = 0;
};

// Drops the fraction, as the game's arithmetic does with non-negative values.
inline int32_t truncated(double value) { return static_cast<int32_t>(value); }

// A Mersenne Twister. Reseeding mixes the time into the present state, so two
// reseeds within the same instant still give fresh sequences. A generator
// made with a fixed seed and no time source is fully repeatable.
class StdRandom : public RandomSource {
public:
    using TimeSource = uint64_t (*)();

    explicit StdRandom(uint64_t seed, TimeSource time = nullptr) : engine_(seed), time_(time) {}
    // A generator seeded from the system's clock.
    static StdRandom fromTime();

    double uniform() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
    TimeSource time_;
};
