// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_sound_player.h"

#include <QSoundEffect>

#include <gtest/gtest.h>

namespace {

TEST(QtSoundPlayerTest, ANewSoundCutsOffTheOneThatPlays) {
    QtSoundPlayer player;
    player.play(121, SoundPlayer::kAsync);
    player.play(122, SoundPlayer::kAsync);
    ASSERT_NE(player.effect(121), nullptr);
    ASSERT_NE(player.effect(122), nullptr);
    EXPECT_FALSE(player.effect(121)->isPlaying()) << "the start tune stops for the jingle";
    // Playing the same sound again starts it afresh rather than adding a second voice.
    player.play(122, SoundPlayer::kAsync);
    EXPECT_EQ(player.effect(122)->source(), QUrl("qrc:/sounds/122.wav"));
}

} // namespace
