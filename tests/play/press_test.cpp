// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using PressTest = PlayFixture;

// Tests how a press on a board cell depends on the button and on moveState, which the tests show
// as 0 for no selection, 1 for a selected chicken and 3 while a walk or a removal runs. A left
// press on a chicken selects it, shows it walking and plays a voice chosen by a random draw. A
// second press on the same or another chicken drops the selection. The middle button clears
// footprints. Presses during a walk or removal, or after the game ends, change nothing but the
// idle count.
TEST_F(PressTest, SelectingAChickenPlaysAVoiceAndShowsItWalking) {
    struct Case {
        int16_t colour;
        double draw;
        int16_t voice;
    };
    // Each case gives a colour and a scripted draw with the voice expected: colour 3 gives 101 at
    // 0.0 and 106 at 0.55, colour 0 gives 110 at 0.999, and the Joker gives 111 at 0.5.
    for (const Case &c : {Case{3, 0.0, 101}, Case{3, 0.55, 106}, Case{0, 0.999, 110}, Case{code::Joker, 0.5, 111}}) {
        SCOPED_TRACE(testing::Message() << c.colour << " " << c.draw);
        restart();
        put({44}, c.colour);
        random.script({c.draw});
        form->presses().press(44, MainWindowCore::kLeftButton);
        EXPECT_EQ(form->moveState, 1);
        EXPECT_EQ(form->selected, 44);
        EXPECT_EQ(form->cellPanels[44].picture, pictures::walking(c.colour));
        EXPECT_TRUE(form->cellPanels[44].animated);
        EXPECT_EQ(sound.numbers(), std::vector<int16_t>{c.voice});
    }
}

TEST_F(PressTest, WithSoundOffTheSelectionIsSilentAndDrawsNothing) {
    form->soundOn = 0;
    put({44}, 3);
    random.script({0.25});
    form->presses().press(44, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 1);
    EXPECT_TRUE(sound.played.empty());
    // With sound off the scripted draw is never taken, so one value is still left.
    EXPECT_EQ(random.scriptedLeft(), 1u);
}

TEST_F(PressTest, PressingTheSelectedOrAnotherChickenDropsTheSelection) {
    put({44, 46}, 3);
    // Pressing 44 again and pressing the other chicken on 46 must both drop the selection rather
    // than move to or select 46.
    for (const int second : {44, 46}) {
        SCOPED_TRACE(second);
        form->presses().press(44, MainWindowCore::kLeftButton);
        form->presses().press(second, MainWindowCore::kLeftButton);
        EXPECT_EQ(form->moveState, 0);
        EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(3));
        EXPECT_FALSE(form->cellPanels[44].animated);
        EXPECT_EQ(form->cellPanels[46].picture, pictures::resting(3)) << "the other chicken is not selected";
    }
}

TEST_F(PressTest, APressOnAnEmptyCellWithNothingSelectedDoesNothing) {
    form->presses().press(45, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PressTest, TheMiddleButtonClearsTheFootprintsAndNothingElse) {
    put({44}, 3);
    form->board[20] = code::Footprint;
    form->cellPanels[20].show(pictures::footprintDown());
    // The press lands on a resting chicken, but the middle button only sweeps the footprints, so
    // 44 stays unselected and resting.
    form->presses().press(44, MainWindowCore::kMiddleButton);
    EXPECT_EQ(form->board[20], code::Empty);
    EXPECT_TRUE(form->cellPanels[20].picture.isNull());
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(3));
    EXPECT_EQ(form->board[form->stones[1]], code::Stone) << "stones survive the sweep";
}

TEST_F(PressTest, PressesDuringAWalkOrARemovalChangeNothingButTheCellsAnimation) {
    put({0}, 3);
    put({50}, 6);
    move(0, 3);
    // Two ticks leave the walk from 0 to 3 under way, with footprints on the board.
    ticks(2);
    const Board board = form->board;
    const auto path = form->path;
    // A non-zero idle count shows that even ignored presses reset the idle watch.
    form->idleTicks = 7;
    for (const int button :
         {MainWindowCore::kLeftButton, MainWindowCore::kRightButton, MainWindowCore::kMiddleButton}) {
        form->presses().press(50, button);
        form->presses().press(1, button);
        form->presses().press(40, button);
    }
    EXPECT_EQ(form->board, board) << "footprints survive";
    EXPECT_EQ(form->path, path);
    EXPECT_EQ(form->moveState, 3);
    EXPECT_EQ(form->idleTicks, 0);
    // Six more ticks let the walk finish unchanged, landing the chicken on 3.
    ticks(6);
    EXPECT_EQ(form->board[3], 3) << "the walk went on";

    // 10 to 13 and the chicken moved from 24 to 14 make five in a row, so the landing starts a
    // removal.
    put({10, 11, 12, 13, 24}, 2);
    settle();
    move(24, 14);
    ticks(6);
    ASSERT_TRUE(form->removalTimer->enabled());
    const Board dancing = form->board;
    form->presses().press(50, MainWindowCore::kLeftButton);
    form->presses().press(60, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->board, dancing);
    EXPECT_EQ(form->moveState, 3);
}

TEST_F(PressTest, AfterTheGameEndsPressesAreIgnored) {
    put({44}, 3);
    // With gameOver set, even a press on a resting chicken selects nothing.
    form->gameOver = kTrue;
    form->presses().press(44, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 0);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(3));
}

} // namespace
