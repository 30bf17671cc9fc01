// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "game/sounds.h"
#include "support/fake_services.h"
#include "support/printers.h"
#include "windows/greeting/greeting_window.h"

#include <gtest/gtest.h>

namespace {

class GreetingTest : public testing::Test, protected FakeServices {
protected:
    // The window is built as a member over the fake services, so its step timer runs on the
    // fixture's virtual clock.
    GreetingWindow greeting{services};

    // This is the catalog picture named "Gang_" plus k, for example "Gang_3" for k = 3.
    Picture picture(int k) const { return pictures::byName("Gang_" + QString::number(k)); }
};

TEST_F(GreetingTest, OpensWithTheGreetingTuneAndThePicturesSize) {
    greeting.open();
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{sounds::StartTune});
    // The greeting tune is played asynchronously, so the window does not wait for it to end.
    EXPECT_EQ(sound.played[0].flags, SoundPlayer::kAsync);
    EXPECT_EQ(greeting.clientSize(), QSize(300, 215));
    EXPECT_EQ(greeting.caption, "        Hi !");
}

TEST_F(GreetingTest, ThePicturesRunFromFourToZeroEightHundredMsApartAndZeroStays) {
    greeting.open();
    // The picture shown counts down: Gang_4 from 0 to 799 ms, Gang_3 from 800 ms, and so on.
    // Gang_0 arrives at 3200 ms, and the loop ends at 4000 ms.
    for (int k = 4; k >= 0; --k) {
        EXPECT_EQ(greeting.background, picture(k)) << "at " << clock.now() << " ms";
        clock.advance(799);
        EXPECT_EQ(greeting.background, picture(k)) << "still at " << clock.now() << " ms";
        clock.advance(1);
    }
    EXPECT_EQ(clock.now(), 4000);
    EXPECT_FALSE(greeting.stepTimer->enabled()) << "the sequence ends at 4 s";
    // A further minute changes nothing: Gang_0 stays and the window stays open.
    clock.advance(60'000);
    EXPECT_EQ(greeting.background, picture(0));
    EXPECT_FALSE(greeting.closed());
}

TEST_F(GreetingTest, AKeyDuringTheSequenceClosesAtOnceWithTheClosingSound) {
    int closeRequests = 0;
    greeting.setCloseRequested([&] { ++closeRequests; });
    greeting.open();
    // At 1600 ms the sequence is still running, showing Gang_2.
    clock.advance(1600);
    greeting.keyPressed();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(greeting.closed());
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
    EXPECT_FALSE(greeting.stepTimer->enabled());
    // Once the key has closed the window, a later close() must not play Click a second time.
    greeting.close(); // the window going away after the request
    EXPECT_EQ(sound.played.size(), 2u) << "the closing sound plays once";
}

TEST_F(GreetingTest, TheCloseBoxAlsoPlaysTheClosingSound) {
    greeting.open();
    // At 5000 ms the sequence has already ended, and closing still plays Click.
    clock.advance(5000);
    greeting.close();
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
}

} // namespace
