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
    frmGang gang{services};

    Picture picture(int k) const { return pictures::byName("Gang_" + QString::number(k)); }
};

TEST_F(GreetingTest, OpensWithTheGreetingTuneAndThePicturesSize) {
    gang.Form_Load();
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{sounds::StartTune});
    EXPECT_EQ(sound.played[0].flags, SoundPlayer::SND_ASYNC);
    EXPECT_EQ(gang.clientSize(), QSize(300, 215));
    EXPECT_EQ(gang.caption, "        Hi !");
}

TEST_F(GreetingTest, ThePicturesRunFromFourToZeroEightHundredMsApartAndZeroStays) {
    gang.Form_Load();
    for (int k = 4; k >= 0; --k) {
        EXPECT_EQ(gang.background, picture(k)) << "at " << clock.now() << " ms";
        clock.advance(799);
        EXPECT_EQ(gang.background, picture(k)) << "still at " << clock.now() << " ms";
        clock.advance(1);
    }
    EXPECT_EQ(clock.now(), 4000);
    EXPECT_FALSE(gang.Timer1->enabled()) << "the sequence ends at 4 s";
    clock.advance(60'000);
    EXPECT_EQ(gang.background, picture(0));
    EXPECT_FALSE(gang.closed());
}

TEST_F(GreetingTest, AKeyDuringTheSequenceClosesAtOnceWithTheClosingSound) {
    int closeRequests = 0;
    gang.setCloseRequested([&] { ++closeRequests; });
    gang.Form_Load();
    clock.advance(1600);
    gang.Form_KeyPress();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(gang.closed());
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
    EXPECT_FALSE(gang.Timer1->enabled());
    gang.Form_Unload(); // the window going away after the request
    EXPECT_EQ(sound.played.size(), 2u) << "the closing sound plays once";
}

TEST_F(GreetingTest, TheCloseBoxAlsoPlaysTheClosingSound) {
    gang.Form_Load();
    clock.advance(5000);
    gang.Form_Unload();
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
}

} // namespace
