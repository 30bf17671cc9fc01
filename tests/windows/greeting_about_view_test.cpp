// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sounds.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/about/about_window.h"
#include "windows/about/about_window_view.h"
#include "windows/greeting/greeting_window.h"
#include "windows/greeting/greeting_window_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

class GreetingViewTest : public ::testing::Test, protected FakeServices {
protected:
    // The core is opened before the view is shown, so the view takes its size and title from an
    // opened window.
    void SetUp() override {
        greeting.open();
        view.show();
    }
    GreetingWindow greeting{services};
    // Members are built in declaration order, so the view is constructed after greeting.
    GreetingWindowView view{greeting};
};

TEST_F(GreetingViewTest, IsAsLargeAsItsPicturesAndClosesOnAKeyWithTheClosingSound) {
    EXPECT_EQ(view.size(), QSize(300, 215));
    EXPECT_EQ(view.windowTitle(), "        Hi !");
    QTest::keyClick(&view, Qt::Key_Shift);
    // Shift alone does not count as a key press, so the window must stay visible.
    EXPECT_TRUE(view.isVisible()) << "a modifier alone is no key";
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
}

TEST_F(GreetingViewTest, ClosesOnAClickAndOnTheCloseBoxOnce) {
    // A left click inside the window closes it. The later close() must add no second Click.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(view.isVisible());
    view.close();
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{sounds::StartTune, sounds::Click}));
}

class AboutViewTest : public ::testing::Test, protected FakeServices {
protected:
    FakeMainWindow main;
};

TEST_F(AboutViewTest, TheButtonOpensTheHomePage) {
    // The window is opened before its view is built.
    AboutWindow about(main, services);
    about.open();
    AboutWindowView view(about);
    view.show();
    EXPECT_EQ(view.windowTitle(), main.caption);
    // With the fake services' default site address, the caption is the host zandrel.example.com.
    EXPECT_EQ(view.homeButton()->text(), "zandrel.example.com");
    QTest::mouseClick(view.homeButton(), Qt::LeftButton);
    // Clicking the real button opens the default address with the http scheme.
    EXPECT_EQ(browser.opened, std::vector<QString>{"http://zandrel.example.com"});
}

} // namespace
