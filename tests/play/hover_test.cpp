// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using HoverTest = PlayFixture;

// Tests hover reactions on the board and its controls. Entering a cell with a resting chicken
// shows, by one random draw, a blinking or an eye-rolling picture for one hoverTimer interval,
// after which the resting picture returns and blinkCell and blinking are cleared. Leaving the cell
// or pressing it ends the hover early. Cells already animated, empty or marked for removal are
// left alone. The stock pictures and the redraw button animate only while the pointer is over
// them.
TEST_F(HoverTest, ARestingChickenBlinksOrRollsForOneIntervalEvenIfThePointerStays) {
    struct Case {
        double draw;
        Picture shown;
    };
    // truncated(r x 99) above 50 blinks: 48 of the 99 values.
    for (const Case &c : {Case{0.52, pictures::blinking(4)}, Case{0.515, pictures::rollingEyes(4)}}) {
        SCOPED_TRACE(c.draw);
        restart();
        put({44}, 4);
        random.script({c.draw});
        form->hover().cellEntered(44);
        EXPECT_EQ(form->cellPanels[44].picture, c.shown);
        EXPECT_TRUE(form->cellPanels[44].animated);
        EXPECT_EQ(form->blinkCell, 44);
        EXPECT_EQ(form->blinking[44], kTrue);
        // At 299 ms the hover still shows; the 300th millisecond ends it, whether or not the
        // pointer has left.
        clock.advance(299);
        EXPECT_EQ(form->cellPanels[44].picture, c.shown);
        clock.advance(1);
        EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(4));
        EXPECT_FALSE(form->cellPanels[44].animated);
        EXPECT_EQ(form->blinkCell, -1);
        EXPECT_EQ(form->blinking[44], 0);
        EXPECT_FALSE(form->hoverTimer->enabled());
    }
}

TEST_F(HoverTest, AnimatedPicturesEmptyCellsAndEndedHoversAreLeftAlone) {
    put({44, 46}, 4);
    // The selected chicken already walks, an animation, so entering it keeps the walking picture.
    form->presses().press(44, MainWindowCore::kLeftButton); // walking picture, four frames
    form->hover().cellEntered(44);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::walking(4));
    // An empty cell has nothing to draw, so no hover timer starts.
    form->hover().cellEntered(45);
    EXPECT_TRUE(form->cellPanels[45].picture.isNull());
    EXPECT_FALSE(form->hoverTimer->enabled());

    form->hover().cellEntered(46);
    clock.advance(300);
    // The hover on 46 has already ended after 300 ms; the animated flag set by hand shows that
    // cellLeft no longer touches the panel.
    form->cellPanels[46].animated = true; // as if something else animated it since
    form->hover().cellLeft(46);
    EXPECT_TRUE(form->cellPanels[46].animated) << "leaving after the hover ended changes nothing";
}

TEST_F(HoverTest, LeavingEndsTheHoverAndAPressEndsItToo) {
    put({44, 46}, 4);
    form->hover().cellEntered(44);
    form->hover().cellLeft(44);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::resting(4));
    EXPECT_FALSE(form->cellPanels[44].animated);
    EXPECT_FALSE(form->hoverTimer->enabled());

    form->hover().cellEntered(46);
    // The press also ends the hover on 46 at once, without waiting for the timer.
    form->presses().press(46, MainWindowCore::kMiddleButton);
    EXPECT_EQ(form->blinkCell, -1);
    EXPECT_EQ(form->blinking[46], 0);
    EXPECT_FALSE(form->cellPanels[46].animated);
}

TEST_F(HoverTest, AChickenRemovedDuringItsHoverIsNotRedrawn) {
    put({44}, 4);
    form->hover().cellEntered(44);
    // The cell is marked for removal during the hover, so the timer's end must not draw the
    // resting chicken back over the walking picture.
    form->board[44] = code::RemovalPending;
    form->cellPanels[44].show(pictures::walking(4));
    clock.advance(300);
    EXPECT_EQ(form->cellPanels[44].picture, pictures::walking(4));
    EXPECT_EQ(form->blinkCell, -1);
}

TEST_F(HoverTest, TheStockPicturesAndTheRedrawButtonAnimateUnderThePointer) {
    form->hover().stockPictureEntered(1);
    EXPECT_TRUE(form->stockPictures[1].animated);
    form->hover().stockPictureLeft(1);
    EXPECT_FALSE(form->stockPictures[1].animated);

    // The test waits until the queue's reveal is over, so the redraw button shows its ordinary
    // look before the pointer enters it.
    clock.runUntil([this] { return !form->revealTimer->enabled(); }, 2000);
    form->hover().redrawButtonEntered();
    EXPECT_EQ(form->redrawButton.picture, pictures::redrawHovered());
    // A 150 ms frame delay for hovering, against 80 ms when pressed.
    EXPECT_EQ(form->redrawButton.frameDelay, 150);
    EXPECT_TRUE(form->redrawButton.animated);
    form->hover().redrawButtonLeft();
    EXPECT_EQ(form->redrawButton.picture, pictures::redrawResting());
    EXPECT_FALSE(form->redrawButton.animated);
}

} // namespace
