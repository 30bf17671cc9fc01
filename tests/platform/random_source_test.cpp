// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RandomSourceTest, DrawsStayInTheUnitIntervalAndSpreadOverIt) {
    StdRandom random(42);
    std::vector<int> buckets(10);
    for (int i = 0; i < 100000; ++i) {
        const double r = random.uniform();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // Since r is below 1, r times 10 is a bucket index from 0 to 9. Over 100000 draws each
        // bucket should hold about 10000, within 500.
        ++buckets[static_cast<size_t>(r * 10)];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomSourceTest, AFixedSeedRepeatsAndReseedingMovesOn) {
    StdRandom a(7);
    StdRandom b(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.uniform(), b.uniform());
    // Reseeding is expected to leave the sequence that seed 7 gives, so its first draw differs
    // from a fresh seed-7 draw.
    const double before = StdRandom(7).uniform();
    StdRandom c(7);
    c.reseed();
    EXPECT_NE(c.uniform(), before);
}

TEST(RandomSourceTest, ReseedsWithinTheSameInstantStillDiffer) {
    // The clock passed in never moves, so both reseeds see the same instant and still have to give
    // different draws.
    static uint64_t frozen = 123456789;
    StdRandom random(1, [] { return frozen; });
    random.reseed();
    const double first = random.uniform();
    random.reseed();
    EXPECT_NE(random.uniform(), first);
}

TEST(RandomSourceTest, FixDropsTheFraction) {
    // 0.999 times 99 is 98.901, and the fraction is dropped, not rounded.
    EXPECT_EQ(truncated(0.999 * 99), 98);
    EXPECT_EQ(truncated(3.0), 3);
    EXPECT_EQ(truncated(0.0), 0);
}

} // namespace
