// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/frame_animator.h"
#include "platform/virtual_clock.h"

#include <gtest/gtest.h>

namespace {

Picture strip(const char *name, int frames) {
    return Picture{name, static_cast<int16_t>(frames), QSize(36 * frames, 36)};
}

// Both panels start visible and are handed to the animator, and every frame change it reports is
// recorded, so a test can tell which panel was repainted and whether the ticker ran at all.
class FrameAnimatorTest : public ::testing::Test {
protected:
    VirtualClock clock;
    Panel walker;
    Panel resting;
    std::unique_ptr<FrameAnimator> animator;
    std::vector<const Panel *> changes;

    void SetUp() override {
        walker.visible = true;
        resting.visible = true;
        animator = std::make_unique<FrameAnimator>(clock, std::vector<const Panel *>{&walker, &resting});
        animator->setFrameChanged([this](const Panel *p) { changes.push_back(p); });
    }
    // Destroys the animator first, while `changes`, which its callback writes into, is still
    // alive; declared after the animator, `changes` would otherwise be destroyed before it.
    void TearDown() override { animator.reset(); }
};

// Each frame is 36 pixels wide and 36 tall, so the width grows with the count: 4 frames give a
// picture of 144 by 36, and 1 frame gives 36 by 36.
TEST_F(FrameAnimatorTest, AnimatedPanelsCycleTheirFramesAtTheirDelay) {
    walker.show(strip("walk", 4));
    walker.animated = true;
    walker.frameDelay = 100;
    resting.show(strip("rest", 4));
    // The animator picks up the panels' pictures and flags on sync, so each change to a panel is
    // followed by a sync call.
    animator->sync();
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        // Read before each step: 0 at the start, then one frame per 100 ms, wrapping after the
        // fourth frame to give 0, 1, 2, 3, 0, 1.
        frames.push_back(animator->frameOf(&walker));
        clock.advance(100);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(animator->frameOf(&resting), 0) << "animation off: the first frame stays";
    for (const Panel *p : changes)
        EXPECT_EQ(p, &walker);
}

TEST_F(FrameAnimatorTest, ANewPictureStartsAtItsFirstFrame) {
    walker.show(strip("walk", 4));
    walker.animated = true;
    animator->sync();
    clock.advance(250);
    ASSERT_EQ(animator->frameOf(&walker), 2);
    walker.show(strip("blink", 2));
    // The sync after a new picture restarts the count, so 100 ms later the two-frame picture is on
    // its second frame.
    animator->sync();
    EXPECT_EQ(animator->frameOf(&walker), 0);
    clock.advance(100);
    EXPECT_EQ(animator->frameOf(&walker), 1);
}

TEST_F(FrameAnimatorTest, TheTickerRestsWhenNothingAnimates) {
    walker.show(strip("walk", 4));
    animator->sync();
    clock.advance(1000);
    EXPECT_TRUE(changes.empty());
    walker.animated = true;
    animator->sync();
    clock.advance(100);
    EXPECT_EQ(changes.size(), 1u);
    // Clearing the flag without a sync still stops the cycling; the frame reached so far stays
    // shown.
    walker.animated = false;
    changes.clear();
    clock.advance(1000);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(animator->frameOf(&walker), 1) << "stopping keeps the frame shown";
}

TEST_F(FrameAnimatorTest, AOneShotAnimationHoldsItsLastFrame) {
    Picture opening = strip("opening", 3);
    opening.once = true;
    walker.show(opening);
    walker.animated = true;
    animator->sync();
    clock.advance(1000);
    // A picture marked `once` stops on its last frame, index 2 of 3, rather than wrapping back to
    // 0.
    EXPECT_EQ(animator->frameOf(&walker), 2);
}

TEST_F(FrameAnimatorTest, SingleFramesAndHiddenPanelsNeverCycle) {
    walker.show(strip("one", 1));
    walker.animated = true;
    resting.show(strip("walk", 4));
    resting.animated = true;
    resting.visible = false;
    animator->sync();
    clock.advance(1000);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(animator->frameOf(&walker), 0);
}

// The third argument is the ticker's step of 40 ms. A delay of 160 ms is four steps, so the frame
// moves at exactly 160 ms, not at 159. After another 320 ms (480 ms in all) it is on frame 3.
TEST_F(FrameAnimatorTest, ACoarserQuantumKeepsTheFrameDelays) {
    animator = std::make_unique<FrameAnimator>(clock, std::vector<const Panel *>{&walker}, 40);
    walker.show(strip("walk", 4));
    walker.animated = true;
    walker.frameDelay = 160;
    animator->sync();
    clock.advance(159);
    EXPECT_EQ(animator->frameOf(&walker), 0);
    clock.advance(1);
    EXPECT_EQ(animator->frameOf(&walker), 1);
    clock.advance(320);
    EXPECT_EQ(animator->frameOf(&walker), 3);
}

} // namespace
