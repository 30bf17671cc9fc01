// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/speed/speed_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The speed window opened over a main window whose timings and language the
// test sets; what it hands back is kept and stored as the main window does.
class SpeedWindowTest : public ::testing::Test, protected FakeServices {
protected:
    void open() {
        // Each call builds a new window and drops the last one; it reads the main window's timings
        // and language as it opens, so tests set those first.
        speed = std::make_unique<SpeedWindow>(services, main);
        speed->open();
    }
    // The walk-track cells (1..15) that show a picture.
    std::vector<int> walkersShown() const {
        // Collects cells 1..kWalkCells whose picture is not null; cell 0 is left out because it
        // holds the walker picture even though it is hidden.
        std::vector<int> cells;
        for (int i = 1; i <= SpeedWindow::kWalkCells; ++i) {
            if (!speed->cells[i].picture.isNull())
                cells.push_back(i);
        }
        return cells;
    }
    // Reads a value under the "Settings/" section; a key never written gives an empty string.
    QString stored(const char *key) const { return settings.values.value(QStringLiteral("Settings/") + key); }

    // Shares the fixture's settings store, so what the main window stores can be checked through
    // settings.
    FakeMainWindow main{settings};
    std::unique_ptr<SpeedWindow> speed;
};

TEST_F(SpeedWindowTest, OnAFirstRunTheBarsOpenAtTheMainWindowsDefaults) {
    open();
    // On a first run the bars open at 100 ms walk and 1500 ms dance, and both previews are
    // running.
    EXPECT_EQ(speed->walkBar.value, 100);
    EXPECT_EQ(speed->danceBar.value, 1500);
    EXPECT_EQ(speed->walkTimer->interval(), 100);
    EXPECT_EQ(speed->danceTimer->interval(), 1500);
    EXPECT_TRUE(speed->walkTimer->enabled());
    EXPECT_TRUE(speed->danceTimer->enabled());
    EXPECT_EQ(speed->walkBar.min, 10);
    EXPECT_EQ(speed->walkBar.max, 500);
    // The walk bar moves by 50 both for a small and for a large step; the dance bar moves by 100
    // and by 500.
    EXPECT_EQ(speed->walkBar.smallChange, 50);
    EXPECT_EQ(speed->walkBar.largeChange, 50);
    EXPECT_EQ(speed->danceBar.min, 100);
    EXPECT_EQ(speed->danceBar.max, 5000);
    EXPECT_EQ(speed->danceBar.smallChange, 100);
    EXPECT_EQ(speed->danceBar.largeChange, 500);
}

TEST_F(SpeedWindowTest, TheBarsOpenAtTheMainWindowsCurrentTiming) {
    main.walk = 250;
    main.dance = 4000;
    open();
    EXPECT_EQ(speed->walkBar.value, 250);
    EXPECT_EQ(speed->danceBar.value, 4000);
    EXPECT_EQ(speed->walkTimer->interval(), 250);
    EXPECT_EQ(speed->danceTimer->interval(), 4000);
}

TEST_F(SpeedWindowTest, ATimingOutsideABarsRangeOpensAtTheNearestEnd) {
    main.walk = 5;
    main.dance = 9000;
    open();
    // Out-of-range timings clamp to the bar's ends: 5 opens at 10 and 9000 at 5000, and the walk
    // preview runs at the clamped 10.
    EXPECT_EQ(speed->walkBar.value, 10);
    EXPECT_EQ(speed->danceBar.value, 5000);
    EXPECT_EQ(speed->walkTimer->interval(), 10);
}

TEST_F(SpeedWindowTest, CellsBarsLabelsAndButtonsStandWhereTheWindowLaysThemOut) {
    open();
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        // Walk cells sit 41 pixels apart and are 40 wide, leaving a 1-pixel gap; cell 15 starts at
        // 10 + 14 * 41 = 584.
        EXPECT_EQ(speed->cells[i].geometry, QRect(10 + (i - 1) * 41, 70, 40, 40));
        EXPECT_TRUE(speed->cells[i].visible);
    }
    for (int i = 16; i <= 20; ++i) {
        SCOPED_TRACE(i);
        // The dance row starts over at x 10 one row higher; cell 20 spans 174..213.
        EXPECT_EQ(speed->cells[i].geometry, QRect(10 + (i - 16) * 41, 20, 40, 40));
        EXPECT_TRUE(speed->cells[i].visible);
    }
    // Cell 0 is never shown.
    EXPECT_FALSE(speed->cells[0].visible);

    // Cell 9 starts at 338, cell 13 at 502: the bars are 184 wide, their labels end at 331.
    EXPECT_EQ(speed->danceBar.geometry.topLeft(), QPoint(338, 20));
    EXPECT_EQ(speed->danceBar.geometry.width(), 184);
    // The walk bar is the dance bar moved 22 pixels down, at (338, 42).
    EXPECT_EQ(speed->walkBar.geometry, speed->danceBar.geometry.translated(0, 22));
    // Ending at 331 leaves a 7-pixel gap before the bars at 338.
    EXPECT_EQ(speed->danceLabel.geometry.right() + 1, 331);
    EXPECT_EQ(speed->danceLabel.geometry.top(), 20);
    EXPECT_EQ(speed->walkLabel.geometry, speed->danceLabel.geometry.translated(0, 22));
    EXPECT_EQ(speed->danceLabel.align, Panel::Align::Right);
    EXPECT_TRUE(speed->danceLabel.bold);
    EXPECT_GT(speed->danceLabel.geometry.left(), speed->cells[20].geometry.right()) << "clear of the dance row";

    // Both buttons start at x 543, cell 14's left edge (10 + 13 * 41).
    EXPECT_EQ(speed->defaultsButton.geometry.topLeft(), QPoint(543, 20));
    EXPECT_EQ(speed->closeButton.geometry.topLeft(), QPoint(543, 120));

    // Outer size 634 x (25 + 40 + 70 + 45), less the border and the title bar.
    EXPECT_EQ(speed->clientSize, QSize(634 - 6, 180 - 26));
    EXPECT_EQ(speed->background, pictures::byName("background"));
    // Cell 15 ends at 623, inside the 628-wide client area, and both buttons fit inside it too.
    for (const Panel *control : {&speed->cells[15], &speed->defaultsButton, &speed->closeButton}) {
        EXPECT_TRUE(QRect(QPoint(0, 0), speed->clientSize).contains(control->geometry));
    }
}

TEST_F(SpeedWindowTest, CaptionsFollowTheLanguageTheWindowOpensIn) {
    struct Case {
        int16_t language;
        const char *caption, *dance, *walk, *defaults, *close;
    };
    const Case cases[] = {
        {lang::English, "  Animation Speed", "Dance time", "Walk speed", "Default", "Close"},
        {lang::Serbian, "  Brzina prikazivanja", "Vreme cupkanja", "Brzina kretanja", "Standardno", "Zatvori"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        // The language goes through the main window with the fixture's translation before each
        // open(), since captions are taken when the window opens.
        main.useLanguage(c.language, translation);
        open();
        EXPECT_EQ(speed->caption, c.caption);
        EXPECT_EQ(speed->danceLabel.caption, c.dance);
        EXPECT_EQ(speed->walkLabel.caption, c.walk);
        EXPECT_EQ(speed->defaultsButton.caption, c.defaults);
        EXPECT_EQ(speed->closeButton.caption, c.close);
    }
}

TEST_F(SpeedWindowTest, TheWalkerStepsOneCellPerTickAndWrapsFrom15To1) {
    main.walk = 50;
    open();
    const Picture walker = pictures::walking(1);
    // Cell 0 holds the walker picture, while only cell 1 shows it on the track, and without
    // animation.
    EXPECT_EQ(speed->cells[0].picture, walker);
    EXPECT_EQ(walkersShown(), std::vector<int>{1});
    EXPECT_EQ(speed->cells[1].picture, walker);
    EXPECT_FALSE(speed->cells[1].animated);

    for (int step = 1; step <= 16; ++step) {
        clock.advance(50);
        // Each 50 ms tick moves one cell: step 14 lands on 15, step 15 wraps to 1, and step 16
        // gives 2.
        const int expected = step % 15 + 1;
        SCOPED_TRACE(step);
        EXPECT_EQ(speed->walkerCell, expected);
        EXPECT_EQ(walkersShown(), std::vector<int>{expected});
        EXPECT_EQ(speed->cells[expected].picture, walker);
        EXPECT_EQ(speed->cells[expected].frames(), walker.frames);
        EXPECT_FALSE(speed->cells[expected].animated);
    }
}

TEST_F(SpeedWindowTest, TheDanceRowShowsAndVanishesOncePerDanceTime) {
    open();
    // Checks all five dance cells: while dancing they animate the first walking picture, otherwise
    // they are empty.
    auto row = [this](bool dancing) {
        for (int i = 16; i <= 20; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(speed->cells[i].animated, dancing);
            EXPECT_EQ(speed->cells[i].picture, dancing ? pictures::walking(1) : Picture{});
        }
    };
    row(true);
    // The row shown at open survives 1499 ms and vanishes at exactly 1500, comes back at 3000 and
    // vanishes again at 4500.
    clock.advance(1499);
    row(true);
    clock.advance(1);
    row(false);
    clock.advance(1500);
    row(true);
    clock.advance(1500);
    row(false);
}

TEST_F(SpeedWindowTest, MovingABarRetimesThePreviewAtOnceAndTheBoardOnlyOnClose) {
    open();
    speed->walkBarChanged(300);
    speed->danceBarChanged(700);
    EXPECT_EQ(speed->walkTimer->interval(), 300);
    EXPECT_EQ(speed->danceTimer->interval(), 700);
    // Moving the bars leaves the main window's timings and the settings alone until the window
    // closes.
    EXPECT_EQ(main.walk, 100);
    EXPECT_EQ(main.dance, 1500);
    EXPECT_TRUE(settings.values.isEmpty());

    clock.advance(299);
    EXPECT_EQ(speed->walkerCell, 1);
    // The walker steps only once the full 300 ms have passed; the dance row then vanishes at 700
    // ms in total.
    clock.advance(1);
    EXPECT_EQ(speed->walkerCell, 2);
    clock.advance(399);
    EXPECT_TRUE(speed->cells[16].animated);
    clock.advance(1);
    EXPECT_FALSE(speed->cells[16].animated) << "the dance row vanishes after 700 ms";

    speed->closeClicked();
    EXPECT_EQ(main.walk, 300);
    EXPECT_EQ(main.dance, 700);
    // On close both timings are stored as decimal text under Timer1 and Timer2.
    EXPECT_EQ(stored("Timer1"), "300");
    EXPECT_EQ(stored("Timer2"), "700");
}

TEST_F(SpeedWindowTest, DefaultThenCloseStores100And1500) {
    main.walk = 400;
    main.dance = 3000;
    open();
    speed->defaultsClicked();
    EXPECT_EQ(speed->walkBar.value, 100);
    EXPECT_EQ(speed->danceBar.value, 1500);
    // Default resets the bars and the preview timers at once, but the main window and the settings
    // change only on close.
    EXPECT_EQ(speed->walkTimer->interval(), 100) << "the preview follows at once";
    EXPECT_EQ(speed->danceTimer->interval(), 1500);
    speed->closeClicked();
    EXPECT_EQ(stored("Timer1"), "100");
    EXPECT_EQ(stored("Timer2"), "1500");
    EXPECT_EQ(main.walk, 100);
    EXPECT_EQ(main.dance, 1500);
}

TEST_F(SpeedWindowTest, ClosingUntouchedStoresTheCurrentValuesOnceWhicheverWayItCloses) {
    main.walk = 200;
    open();
    speed->closeClicked();
    // The Close click alone unloads the window and stores the values, with a single commit.
    EXPECT_TRUE(speed->unloaded());
    EXPECT_EQ(stored("Timer1"), "200");
    EXPECT_EQ(stored("Timer2"), "1500");
    EXPECT_EQ(settings.commits, 1);

    // The view then closes the window, which unloads it too: nothing more happens.
    speed->close();
    // A later close() commits nothing more, so the values are written once whichever way the
    // window closes.
    EXPECT_EQ(settings.commits, 1);

    // The previews stop with the window.
    EXPECT_FALSE(speed->walkTimer->enabled());
    EXPECT_FALSE(speed->danceTimer->enabled());
    const int p = speed->walkerCell;
    clock.advance(5000);
    // With the timers off, 5000 ms pass and the walker stays in its cell.
    EXPECT_EQ(speed->walkerCell, p);
}

TEST_F(SpeedWindowTest, ARefusedWriteKeepsTheStoredValuesAndTheBoardTakesTheNewTimingAllTheSame) {
    settings.values["Settings/Timer1"] = "200";
    settings.values["Settings/Timer2"] = "2000";
    main.walk = 200;
    main.dance = 2000;
    open();
    speed->walkBarChanged(450);
    speed->danceBarChanged(600);
    // Writes are refused only after open(), so nothing that happens while opening is affected.
    settings.refuseWrites = true;
    speed->close();
    EXPECT_EQ(stored("Timer1"), "200");
    EXPECT_EQ(stored("Timer2"), "2000");
    // The main window takes 450 and 600 even though the store kept 200 and 2000, and no message
    // box reports the refused write.
    EXPECT_EQ(main.walk, 450);
    EXPECT_EQ(main.dance, 600);
    EXPECT_TRUE(host.messages.empty()) << "not reported";
}

} // namespace
