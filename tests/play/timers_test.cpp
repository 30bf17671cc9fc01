// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using TimersTest = PlayFixture;

// Tests the game's timers: the dance time read from Settings/Timer2, removalTick returning at once
// while removalBusy is set, revealTimer showing the next three colours one panel per tick, and the
// end of the bonus effect banking the pending points. It also tests the idle watch, which starts
// the demonstration after five minutes without a press and is reset by one. endDemonstration's
// redraw of the board keeps the selection and the powers.
TEST_F(TimersTest, WithADanceTimeOfFiveSecondsALineVanishesTogetherAndNothingDrops) {
    settings.values = {{"Settings/Timer2", "5000"}};
    // The setting is written before restart, so the new window reads a dance time of 5000 ms.
    restart();
    // 0 to 3 and the chicken moved from 14 to 4 make a row of five.
    put({0, 1, 2, 3, 14}, 2);
    move(14, 4);
    ticks(6);
    for (int cell = 0; cell <= 4; ++cell)
        ASSERT_EQ(form->board[cell], code::RemovalPending) << cell;
    EXPECT_EQ(form->moveState, 3) << "no press is taken while the chickens dance";
    form->presses().press(50, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->moveState, 3);

    // One millisecond before the dance time ends, the cells still dance; the 5000th removes all
    // five together.
    clock.advance(4999);
    EXPECT_EQ(form->board[2], code::RemovalPending);
    clock.advance(1);
    for (int cell = 0; cell <= 4; ++cell) {
        EXPECT_EQ(form->board[cell], code::Empty) << cell;
        EXPECT_TRUE(form->cellPanels[cell].picture.isNull()) << cell;
        EXPECT_FALSE(form->cellPanels[cell].animated) << cell;
    }
    EXPECT_EQ(form->moveState, 0);
    EXPECT_FALSE(form->removalTimer->enabled());
    clock.advance(2000);
    // No chicken comes in two seconds, since a move that scores brings no drop.
    EXPECT_EQ(chickens(), 0) << "a scoring move brings no drop";
}

TEST_F(TimersTest, ARemovalTickThatArrivesWhileTheLastOneRunsReturnsAtOnce) {
    form->board[30] = code::RemovalPending;
    form->moveState = 3;
    // Setting removalBusy makes the call look as if it arrived while the last tick was still
    // running, so it must return leaving the cell, moveState and timer as they are.
    form->removalBusy = kTrue;
    form->removalTimer->setEnabled(true);
    form->landing().removalTick();
    EXPECT_EQ(form->board[30], code::RemovalPending);
    EXPECT_EQ(form->moveState, 3);
    EXPECT_TRUE(form->removalTimer->enabled());
}

TEST_F(TimersTest, AQueueIsRevealedInTenTicksAndInEightAfterARedraw) {
    for (const bool redraw : {false, true}) {
        SCOPED_TRACE(redraw ? "re-drawn" : "drawn");
        restart();
        // The window's first reveal must end before a new draw is revealed.
        clock.runUntil([this] { return !form->revealTimer->enabled(); }, 2000);
        form->drawNextThree();
        const Picture before = form->queuePanels[0].picture;
        int step = 0;
        if (redraw) {
            // The redraw comes one tick into the new queue's opening wait.
            clock.advance(100); // the opening wait has begun
            form->redrawClicked();
            EXPECT_EQ(form->redrawButton.picture, pictures::redrawPressed());
            EXPECT_TRUE(form->redrawButton.animated);
            EXPECT_EQ(form->redrawButton.frameDelay, 80);
            form->hover().redrawButtonLeft();
            EXPECT_EQ(form->redrawButton.picture, pictures::redrawPressed())
                << "the pressed look stays while it reveals";
        }
        // Traced: a drawn queue shows its first panel at tick 4 and the next two at 5 and 6, then
        // settles by tick 10. After a redraw these are ticks 2, 3 and 4, settling by tick 8.
        const int firstPanelTick = redraw ? 2 : 4;
        // step < 20 bounds the loop if the reveal never stops.
        for (step = 1; form->revealTimer->enabled() && step < 20; ++step) {
            clock.advance(100);
            if (step < firstPanelTick) {
                EXPECT_EQ(form->queuePanels[0].picture, before) << step;
            }
            if (step == firstPanelTick) {
                EXPECT_EQ(form->queuePanels[0].picture, pictures::queueArriving(form->nextColours[0]));
                EXPECT_NE(form->queuePanels[1].picture, pictures::queueArriving(form->nextColours[1]))
                    << "one panel per tick";
            }
            if (step == firstPanelTick + 1) {
                EXPECT_EQ(form->queuePanels[1].picture, pictures::queueArriving(form->nextColours[1]));
            }
            if (step == firstPanelTick + 2) {
                EXPECT_EQ(form->queuePanels[2].picture, pictures::queueArriving(form->nextColours[2]));
            }
        }
        // The loop leaves with step one past the last tick it advanced.
        EXPECT_EQ(step - 1, redraw ? 8 : 10);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(form->queuePanels[i].picture, pictures::queueSettled(form->nextColours[i])) << i;
        EXPECT_EQ(form->redrawButton.visible, !redraw) << "a used button is gone when its reveal ends";
        EXPECT_EQ(form->redrawButton.picture, pictures::redrawResting());
        EXPECT_EQ(form->redrawUsed, 0);
    }
}

TEST_F(TimersTest, TheEndOfTheBonusEffectBanksThePendingPoints) {
    form->score = 10;
    form->pendingPoints = 30;
    form->bonusLabel.caption = QStringLiteral("2 x 15");
    form->bonusLabel.captionEffect = 2;
    form->bonusEffectTimer->setEnabled(true);
    // 30 pending points are added to the score of 10 when the effect ends, so the score is 40.
    clock.advance(form->bonusEffectTimer->interval());
    EXPECT_EQ(form->score, 40);
    EXPECT_EQ(form->pendingPoints, 0);
    EXPECT_EQ(form->scoreLabel.caption, "40");
    EXPECT_TRUE(form->bonusLabel.caption.isEmpty());
    EXPECT_EQ(form->bonusLabel.captionEffect, 0);
    EXPECT_FALSE(form->bonusEffectTimer->enabled());
}

TEST_F(TimersTest, FiveIdleMinutesStartTheDemonstrationAndAPressEndsIt) {
    put({44}, 3);
    put({45}, 5);
    form->board[46] = code::Footprint;
    // A press on cell 80 resets the idle watch, so the five minutes count from here.
    form->presses().press(80, MainWindowCore::kLeftButton);
    const int64_t pressed = clock.now();
    ASSERT_TRUE(clock.runUntil([this] { return form->showMode == kTrue; }, 400'000));
    // The start comes after more than 290 s and at most 300 s since the press.
    EXPECT_GT(clock.now() - pressed, 290'000);
    EXPECT_LE(clock.now() - pressed, 300'000);
    EXPECT_TRUE(form->demonstrationTimer->enabled());
    EXPECT_TRUE(form->optionsMenu[4].checked);

    const Board board = form->board;
    clock.advance(5000);
    EXPECT_EQ(form->board, board) << "the demonstration only plays with pictures";
    int walking = 0;
    for (int cell = 0; cell < kCells; ++cell)
        walking += form->cellPanels[cell].picture.name.startsWith("MoveImage") ? 1 : 0;
    EXPECT_GT(walking, 0) << "walking chickens of random colours appear";

    // This press on a resting chicken only ends the demonstration, so it selects nothing.
    form->presses().press(44, MainWindowCore::kLeftButton);
    EXPECT_EQ(form->showMode, 0);
    EXPECT_FALSE(form->demonstrationTimer->enabled());
    EXPECT_FALSE(form->optionsMenu[4].checked);
    EXPECT_EQ(form->moveState, 0) << "the press only ended the demonstration";
    EXPECT_EQ(form->board[46], code::Empty) << "marks go with the redraw";
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = form->board[cell];
        if (c == code::Stone)
            continue;
        // The redraw shows each chicken resting and every other cell empty, including the former
        // footprint on 46; stones are skipped.
        EXPECT_EQ(form->cellPanels[cell].picture, isChicken(c) ? pictures::resting(c) : Picture{}) << cell;
        EXPECT_FALSE(form->cellPanels[cell].animated) << cell;
    }
}

TEST_F(TimersTest, APressResetsTheIdleWatch) {
    // The press comes once the idle watch has counted 25, so the 100 s after it would pass the
    // five minutes if it did not reset the count.
    ASSERT_TRUE(clock.runUntil([this] { return form->idleTicks >= 25; }, 400'000));
    form->presses().press(80, MainWindowCore::kMiddleButton);
    clock.advance(100'000);
    EXPECT_EQ(form->showMode, 0);
}

TEST_F(TimersTest, TheRedrawOfTheBoardKeepsTheSelectionAndThePowers) {
    put({44, 47}, 3);
    form->presses().press(44, MainWindowCore::kRightButton);
    // Clearing the panel makes the redraw the only thing that can restore the Pilot's picture.
    form->cellPanels[44].clear();
    form->demonstration().endDemonstration();
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(power::Pilot));
    EXPECT_TRUE(form->cellPanels[44].animated);
    EXPECT_EQ(form->cellPanels[47].picture, pictures::resting(3));
    EXPECT_FALSE(form->cellPanels[47].animated);
}

} // namespace
