// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using PressTest = PlayFixture;

TEST_F(PressTest, SelectingAChickenPlaysAVoiceAndShowsItWalking) {
    struct Case {
        int16_t colour;
        double draw;
        int16_t voice;
    };
    for (const Case &c : {Case{3, 0.0, 101}, Case{3, 0.55, 106}, Case{0, 0.999, 110}, Case{code::Joker, 0.5, 111}}) {
        SCOPED_TRACE(testing::Message() << c.colour << " " << c.draw);
        restart();
        put({44}, c.colour);
        random.script({c.draw});
        form->presses().Press(44, Form1::kLeftButton);
        EXPECT_EQ(form->moveState, 1);
        EXPECT_EQ(form->selected, 44);
        EXPECT_EQ(form->Polje[44].picture, pictures::MoveImage(c.colour));
        EXPECT_TRUE(form->Polje[44].animated);
        EXPECT_EQ(sound.numbers(), std::vector<int16_t>{c.voice});
    }
}

TEST_F(PressTest, WithSoundOffTheSelectionIsSilentAndDrawsNothing) {
    form->soundOn = 0;
    put({44}, 3);
    random.script({0.25});
    form->presses().Press(44, Form1::kLeftButton);
    EXPECT_EQ(form->moveState, 1);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(random.scriptedLeft(), 1u);
}

TEST_F(PressTest, PressingTheSelectedOrAnotherChickenDropsTheSelection) {
    put({44, 46}, 3);
    for (const int second : {44, 46}) {
        SCOPED_TRACE(second);
        form->presses().Press(44, Form1::kLeftButton);
        form->presses().Press(second, Form1::kLeftButton);
        EXPECT_EQ(form->moveState, 0);
        EXPECT_EQ(form->Polje[44].picture, pictures::OrgImage(3));
        EXPECT_FALSE(form->Polje[44].animated);
        EXPECT_EQ(form->Polje[46].picture, pictures::OrgImage(3)) << "the other chicken is not selected";
    }
}

TEST_F(PressTest, APressOnAnEmptyCellWithNothingSelectedDoesNothing) {
    form->presses().Press(45, Form1::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PressTest, TheMiddleButtonClearsTheFootprintsAndNothingElse) {
    put({44}, 3);
    form->board[20] = code::Footprint;
    form->Polje[20].show(pictures::Trag_dole());
    form->presses().Press(44, Form1::kMiddleButton);
    EXPECT_EQ(form->board[20], code::Empty);
    EXPECT_TRUE(form->Polje[20].picture.isNull());
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->Polje[44].picture, pictures::OrgImage(3));
    EXPECT_EQ(form->board[form->stones[1]], code::Stone) << "stones survive the sweep";
}

TEST_F(PressTest, PressesDuringAWalkOrARemovalChangeNothingButTheCellsAnimation) {
    put({0}, 3);
    put({50}, 6);
    move(0, 3);
    ticks(2);
    const Board board = form->board;
    const auto path = form->path;
    form->idleTicks = 7;
    for (const int button : {Form1::kLeftButton, Form1::kRightButton, Form1::kMiddleButton}) {
        form->presses().Press(50, button);
        form->presses().Press(1, button);
        form->presses().Press(40, button);
    }
    EXPECT_EQ(form->board, board) << "footprints survive";
    EXPECT_EQ(form->path, path);
    EXPECT_EQ(form->moveState, 3);
    EXPECT_EQ(form->idleTicks, 0);
    ticks(6);
    EXPECT_EQ(form->board[3], 3) << "the walk went on";

    put({10, 11, 12, 13, 24}, 2);
    settle();
    move(24, 14);
    ticks(6);
    ASSERT_TRUE(form->Timer2->enabled());
    const Board dancing = form->board;
    form->presses().Press(50, Form1::kLeftButton);
    form->presses().Press(60, Form1::kLeftButton);
    EXPECT_EQ(form->board, dancing);
    EXPECT_EQ(form->moveState, 3);
}

TEST_F(PressTest, AfterTheGameEndsPressesAreIgnored) {
    put({44}, 3);
    form->gameOver = kTrue;
    form->presses().Press(44, Form1::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->Polje[44].picture, pictures::OrgImage(3));
}

} // namespace
