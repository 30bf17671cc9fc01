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
        const double r = random.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++buckets[static_cast<size_t>(r * 10)];
    }
    for (int count : buckets)
        EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomSourceTest, AFixedSeedRepeatsAndReseedingMovesOn) {
    StdRandom a(7);
    StdRandom b(7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a.Rnd(), b.Rnd());
    const double before = StdRandom(7).Rnd();
    StdRandom c(7);
    c.Randomize();
    EXPECT_NE(c.Rnd(), before);
}

TEST(RandomSourceTest, ReseedsWithinTheSameInstantStillDiffer) {
    static uint64_t frozen = 123456789;
    StdRandom random(1, [] { return frozen; });
    random.Randomize();
    const double first = random.Rnd();
    random.Randomize();
    EXPECT_NE(random.Rnd(), first);
}

TEST(RandomSourceTest, FixDropsTheFraction) {
    EXPECT_EQ(Fix(0.999 * 99), 98);
    EXPECT_EQ(Fix(3.0), 3);
    EXPECT_EQ(Fix(0.0), 0);
}

} // namespace
