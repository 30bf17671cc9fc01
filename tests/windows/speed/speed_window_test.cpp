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
        speed = std::make_unique<frmSpeed>(services, main);
        speed->Form_Load();
    }
    // The walk-track cells (1..15) that show a picture.
    std::vector<int> walkersShown() const {
        std::vector<int> cells;
        for (int i = 1; i <= frmSpeed::kWalkCells; ++i) {
            if (!speed->Polje[i].picture.isNull())
                cells.push_back(i);
        }
        return cells;
    }
    QString stored(const char *key) const { return settings.values.value(QStringLiteral("Settings/") + key); }

    FakeMainWindow main{settings};
    std::unique_ptr<frmSpeed> speed;
};

TEST_F(SpeedWindowTest, OnAFirstRunTheBarsOpenAtTheMainWindowsDefaults) {
    open();
    EXPECT_EQ(speed->Scroll.value, 100);
    EXPECT_EQ(speed->Scroll1.value, 1500);
    EXPECT_EQ(speed->Timer1->interval(), 100);
    EXPECT_EQ(speed->Timer2->interval(), 1500);
    EXPECT_TRUE(speed->Timer1->enabled());
    EXPECT_TRUE(speed->Timer2->enabled());
    EXPECT_EQ(speed->Scroll.min, 10);
    EXPECT_EQ(speed->Scroll.max, 500);
    EXPECT_EQ(speed->Scroll.smallChange, 50);
    EXPECT_EQ(speed->Scroll.largeChange, 50);
    EXPECT_EQ(speed->Scroll1.min, 100);
    EXPECT_EQ(speed->Scroll1.max, 5000);
    EXPECT_EQ(speed->Scroll1.smallChange, 100);
    EXPECT_EQ(speed->Scroll1.largeChange, 500);
}

TEST_F(SpeedWindowTest, TheBarsOpenAtTheMainWindowsCurrentTiming) {
    main.walk = 250;
    main.dance = 4000;
    open();
    EXPECT_EQ(speed->Scroll.value, 250);
    EXPECT_EQ(speed->Scroll1.value, 4000);
    EXPECT_EQ(speed->Timer1->interval(), 250);
    EXPECT_EQ(speed->Timer2->interval(), 4000);
}

TEST_F(SpeedWindowTest, ATimingOutsideABarsRangeOpensAtTheNearestEnd) {
    main.walk = 5;
    main.dance = 9000;
    open();
    EXPECT_EQ(speed->Scroll.value, 10);
    EXPECT_EQ(speed->Scroll1.value, 5000);
    EXPECT_EQ(speed->Timer1->interval(), 10);
}

TEST_F(SpeedWindowTest, CellsBarsLabelsAndButtonsStandWhereTheWindowLaysThemOut) {
    open();
    for (int i = 1; i <= 15; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(speed->Polje[i].geometry, QRect(10 + (i - 1) * 41, 70, 40, 40));
        EXPECT_TRUE(speed->Polje[i].visible);
    }
    for (int i = 16; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(speed->Polje[i].geometry, QRect(10 + (i - 16) * 41, 20, 40, 40));
        EXPECT_TRUE(speed->Polje[i].visible);
    }
    EXPECT_FALSE(speed->Polje[0].visible);

    // Cell 9 starts at 338, cell 13 at 502: the bars are 184 wide, their labels end at 331.
    EXPECT_EQ(speed->Scroll1.geometry.topLeft(), QPoint(338, 20));
    EXPECT_EQ(speed->Scroll1.geometry.width(), 184);
    EXPECT_EQ(speed->Scroll.geometry, speed->Scroll1.geometry.translated(0, 22));
    EXPECT_EQ(speed->Label1.geometry.right() + 1, 331);
    EXPECT_EQ(speed->Label1.geometry.top(), 20);
    EXPECT_EQ(speed->Label2.geometry, speed->Label1.geometry.translated(0, 22));
    EXPECT_EQ(speed->Label1.align, Panel::Align::Right);
    EXPECT_TRUE(speed->Label1.bold);
    EXPECT_GT(speed->Label1.geometry.left(), speed->Polje[20].geometry.right()) << "clear of the dance row";

    EXPECT_EQ(speed->Def.geometry.topLeft(), QPoint(543, 20));
    EXPECT_EQ(speed->cmdClose.geometry.topLeft(), QPoint(543, 120));

    // Outer size 634 x (25 + 40 + 70 + 45), less the border and the title bar.
    EXPECT_EQ(speed->clientSize, QSize(634 - 6, 180 - 26));
    EXPECT_EQ(speed->background, pictures::byName("background"));
    for (const Panel *control : {&speed->Polje[15], &speed->Def, &speed->cmdClose}) {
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
        main.useLanguage(c.language, translation);
        open();
        EXPECT_EQ(speed->caption, c.caption);
        EXPECT_EQ(speed->Label1.caption, c.dance);
        EXPECT_EQ(speed->Label2.caption, c.walk);
        EXPECT_EQ(speed->Def.caption, c.defaults);
        EXPECT_EQ(speed->cmdClose.caption, c.close);
    }
}

TEST_F(SpeedWindowTest, TheWalkerStepsOneCellPerTickAndWrapsFrom15To1) {
    main.walk = 50;
    open();
    const Picture walker = pictures::MoveImage(1);
    EXPECT_EQ(speed->Polje[0].picture, walker);
    EXPECT_EQ(walkersShown(), std::vector<int>{1});
    EXPECT_EQ(speed->Polje[1].picture, walker);
    EXPECT_FALSE(speed->Polje[1].animated);

    for (int step = 1; step <= 16; ++step) {
        clock.advance(50);
        const int expected = step % 15 + 1;
        SCOPED_TRACE(step);
        EXPECT_EQ(speed->p, expected);
        EXPECT_EQ(walkersShown(), std::vector<int>{expected});
        EXPECT_EQ(speed->Polje[expected].picture, walker);
        EXPECT_EQ(speed->Polje[expected].frames(), walker.frames);
        EXPECT_FALSE(speed->Polje[expected].animated);
    }
}

TEST_F(SpeedWindowTest, TheDanceRowShowsAndVanishesOncePerDanceTime) {
    open();
    auto row = [this](bool dancing) {
        for (int i = 16; i <= 20; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(speed->Polje[i].animated, dancing);
            EXPECT_EQ(speed->Polje[i].picture, dancing ? pictures::MoveImage(1) : Picture{});
        }
    };
    row(true);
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
    speed->Scroll_Change(300);
    speed->Scroll1_Change(700);
    EXPECT_EQ(speed->Timer1->interval(), 300);
    EXPECT_EQ(speed->Timer2->interval(), 700);
    EXPECT_EQ(main.walk, 100);
    EXPECT_EQ(main.dance, 1500);
    EXPECT_TRUE(settings.values.isEmpty());

    clock.advance(299);
    EXPECT_EQ(speed->p, 1);
    clock.advance(1);
    EXPECT_EQ(speed->p, 2);
    clock.advance(399);
    EXPECT_TRUE(speed->Polje[16].animated);
    clock.advance(1);
    EXPECT_FALSE(speed->Polje[16].animated) << "the dance row vanishes after 700 ms";

    speed->cmdClose_Click();
    EXPECT_EQ(main.walk, 300);
    EXPECT_EQ(main.dance, 700);
    EXPECT_EQ(stored("Timer1"), "300");
    EXPECT_EQ(stored("Timer2"), "700");
}

TEST_F(SpeedWindowTest, DefaultThenCloseStores100And1500) {
    main.walk = 400;
    main.dance = 3000;
    open();
    speed->Def_Click();
    EXPECT_EQ(speed->Scroll.value, 100);
    EXPECT_EQ(speed->Scroll1.value, 1500);
    EXPECT_EQ(speed->Timer1->interval(), 100) << "the preview follows at once";
    EXPECT_EQ(speed->Timer2->interval(), 1500);
    speed->cmdClose_Click();
    EXPECT_EQ(stored("Timer1"), "100");
    EXPECT_EQ(stored("Timer2"), "1500");
    EXPECT_EQ(main.walk, 100);
    EXPECT_EQ(main.dance, 1500);
}

TEST_F(SpeedWindowTest, ClosingUntouchedStoresTheCurrentValuesOnceWhicheverWayItCloses) {
    main.walk = 200;
    open();
    speed->cmdClose_Click();
    EXPECT_TRUE(speed->unloaded());
    EXPECT_EQ(stored("Timer1"), "200");
    EXPECT_EQ(stored("Timer2"), "1500");
    EXPECT_EQ(settings.commits, 1);

    // The view then closes the window, which unloads it too: nothing more happens.
    speed->Form_Unload();
    EXPECT_EQ(settings.commits, 1);

    // The previews stop with the window.
    EXPECT_FALSE(speed->Timer1->enabled());
    EXPECT_FALSE(speed->Timer2->enabled());
    const int p = speed->p;
    clock.advance(5000);
    EXPECT_EQ(speed->p, p);
}

TEST_F(SpeedWindowTest, ARefusedWriteKeepsTheStoredValuesAndTheBoardTakesTheNewTimingAllTheSame) {
    settings.values["Settings/Timer1"] = "200";
    settings.values["Settings/Timer2"] = "2000";
    main.walk = 200;
    main.dance = 2000;
    open();
    speed->Scroll_Change(450);
    speed->Scroll1_Change(600);
    settings.refuseWrites = true;
    speed->Form_Unload();
    EXPECT_EQ(stored("Timer1"), "200");
    EXPECT_EQ(stored("Timer2"), "2000");
    EXPECT_EQ(main.walk, 450);
    EXPECT_EQ(main.dance, 600);
    EXPECT_TRUE(host.messages.empty()) << "not reported";
}

} // namespace
