// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using HoverTest = PlayFixture;

TEST_F(HoverTest, ARestingChickenBlinksOrRollsForOneIntervalEvenIfThePointerStays) {
    struct Case {
        double draw;
        Picture shown;
    };
    // Fix(r x 99) above 50 blinks: 48 of the 99 values.
    for (const Case &c : {Case{0.52, pictures::BlinkImage(4)}, Case{0.515, pictures::RollImage(4)}}) {
        SCOPED_TRACE(c.draw);
        restart();
        put({44}, 4);
        random.script({c.draw});
        form->hover().Polje_MouseEnter(44);
        EXPECT_EQ(form->Polje[44].picture, c.shown);
        EXPECT_TRUE(form->Polje[44].animated);
        EXPECT_EQ(form->blinkCell, 44);
        EXPECT_EQ(form->blinking[44], kTrue);
        clock.advance(299);
        EXPECT_EQ(form->Polje[44].picture, c.shown);
        clock.advance(1);
        EXPECT_EQ(form->Polje[44].picture, pictures::OrgImage(4));
        EXPECT_FALSE(form->Polje[44].animated);
        EXPECT_EQ(form->blinkCell, -1);
        EXPECT_EQ(form->blinking[44], 0);
        EXPECT_FALSE(form->TimerBlink->enabled());
    }
}

TEST_F(HoverTest, AnimatedPicturesEmptyCellsAndEndedHoversAreLeftAlone) {
    put({44, 46}, 4);
    form->presses().Press(44, Form1::kLeftButton); // walking picture, four frames
    form->hover().Polje_MouseEnter(44);
    EXPECT_EQ(form->Polje[44].picture, pictures::MoveImage(4));
    form->hover().Polje_MouseEnter(45);
    EXPECT_TRUE(form->Polje[45].picture.isNull());
    EXPECT_FALSE(form->TimerBlink->enabled());

    form->hover().Polje_MouseEnter(46);
    clock.advance(300);
    form->Polje[46].animated = true; // as if something else animated it since
    form->hover().Polje_MouseLeave(46);
    EXPECT_TRUE(form->Polje[46].animated) << "leaving after the hover ended changes nothing";
}

TEST_F(HoverTest, LeavingEndsTheHoverAndAPressEndsItToo) {
    put({44, 46}, 4);
    form->hover().Polje_MouseEnter(44);
    form->hover().Polje_MouseLeave(44);
    EXPECT_EQ(form->Polje[44].picture, pictures::OrgImage(4));
    EXPECT_FALSE(form->Polje[44].animated);
    EXPECT_FALSE(form->TimerBlink->enabled());

    form->hover().Polje_MouseEnter(46);
    form->presses().Press(46, Form1::kMiddleButton);
    EXPECT_EQ(form->blinkCell, -1);
    EXPECT_EQ(form->blinking[46], 0);
    EXPECT_FALSE(form->Polje[46].animated);
}

TEST_F(HoverTest, AChickenRemovedDuringItsHoverIsNotRedrawn) {
    put({44}, 4);
    form->hover().Polje_MouseEnter(44);
    form->board[44] = code::RemovalPending;
    form->Polje[44].show(pictures::MoveImage(4));
    clock.advance(300);
    EXPECT_EQ(form->Polje[44].picture, pictures::MoveImage(4));
    EXPECT_EQ(form->blinkCell, -1);
}

TEST_F(HoverTest, TheStockPicturesAndTheRedrawButtonAnimateUnderThePointer) {
    form->hover().picTegla_MouseEnter(1);
    EXPECT_TRUE(form->picTegla[1].animated);
    form->hover().picTegla_MouseLeave(1);
    EXPECT_FALSE(form->picTegla[1].animated);

    clock.runUntil([this] { return !form->TimerBoja->enabled(); }, 2000);
    form->hover().cmdRnd_MouseEnter();
    EXPECT_EQ(form->cmdRnd.picture, pictures::cmdRndEnter());
    EXPECT_EQ(form->cmdRnd.frameDelay, 150);
    EXPECT_TRUE(form->cmdRnd.animated);
    form->hover().cmdRnd_MouseLeave();
    EXPECT_EQ(form->cmdRnd.picture, pictures::cmdRndOrg());
    EXPECT_FALSE(form->cmdRnd.animated);
}

} // namespace
