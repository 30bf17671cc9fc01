// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "ui/screen_pixels.h"
#include "windows/invaders/invaders_window.h"
#include "windows/invaders/invaders_window_view.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace {

// Message boxes that let a test look at the window while they are open.
class WatchingHost : public FakeHost {
public:
    // Runs the hook before handing the call on to FakeHost, so whatever the hook checks sees the
    // window while the box is still up, before the answer comes back.
    Answer messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) override {
        if (whileOpen)
            whileOpen();
        return FakeHost::messageBox(title, text, buttons, icon);
    }
    // Empty unless a test sets it; an empty std::function is skipped, so boxes then behave exactly
    // as FakeHost's.
    std::function<void()> whileOpen;
};

// Builds a game and its view over a fake main window, wired so that every message box goes through
// watchingHost.
class InvadersViewTest : public ::testing::Test, protected FakeServices {
protected:
    void SetUp() override {
        // The game gets watchedServices, not the inherited services, so its message boxes reach
        // watchingHost and its hook.
        invaders = std::make_unique<InvadersWindow>(main, watchedServices);
        view = std::make_unique<InvadersWindowView>(*invaders);
        // Hooked before open(), so any change that opening reports already repaints the view.
        invaders->setChanged([this] { view->refresh(); });
        invaders->open();
        view->show();
        // An explicit refresh after show(), so the first picture matches the opened game whether
        // or not open() reported a change.
        view->refresh();
    }
    void TearDown() override {
        // The view was built on *invaders, so it goes first; freeing the game first would leave
        // the view holding a dead reference.
        view.reset();
        invaders.reset();
    }
    FakeMainWindow main;
    WatchingHost watchingHost;
    // Declared after watchingHost, which must already exist when Services takes it; the other
    // parts come from the FakeServices base, built before any member.
    Services watchedServices{settings, clock, random, sound, watchingHost, web, browser, development, translation};
    std::unique_ptr<InvadersWindow> invaders;
    std::unique_ptr<InvadersWindowView> view;
};

TEST_F(InvadersViewTest, TheClientAreaIsFixedAt504By324WithTheCaption) {
    EXPECT_EQ(view->size(), QSize(504, 324));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_EQ(view->windowTitle(), "  Zandrel Invaders");
}

TEST_F(InvadersViewTest, TheShipFollowsThePointerAndAnyButtonFires) {
    QTest::mouseMove(view.get(), QPoint(150, 200));
    // The ship's left edge follows the pointer 16 pixels behind it: pointer x 150 gives 134.
    EXPECT_EQ(invaders->ship.geometry.left(), 150 - 16);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(150, 200));
    EXPECT_TRUE(invaders->shot.visible);
    // The shot leaves 2 pixels left of the pointer, at 148.
    EXPECT_EQ(invaders->shot.geometry.left(), 150 - 2);
}

TEST_F(InvadersViewTest, TheArrowKeysSteerTheShipWithinTheFieldAndSpaceFires) {
    QTest::mouseMove(view.get(), QPoint(150, 200));
    QTest::keyClick(view.get(), Qt::Key_Right);
    // Each arrow press moves 12 pixels: 134 + 12 = 146, then two Left presses give 122.
    EXPECT_EQ(invaders->ship.geometry.left(), 150 - 16 + 12);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(invaders->ship.geometry.left(), 150 - 16 - 12);
    // Sixty presses would cover 720 pixels, far more than the 122 left to the edge, so the ship
    // must clamp at 0.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(view.get(), Qt::Key_Left);
    EXPECT_EQ(invaders->ship.geometry.left(), 0) << "the ship stops at the field's edge";
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_TRUE(invaders->shot.visible);
    // From left edge 0, the shot starts at 0 + 16 - 2 = 14, the same offset the pointer gave.
    EXPECT_EQ(invaders->shot.geometry.left(), 16 - 2);
}

// The game-over message opens over a window that shows the crash as it is:
// one ship, where it crashed, and no trace of where it flew from.
TEST_F(InvadersViewTest, UnderTheGameOverMessageTheWindowShowsTheCrashAsItIs) {
    QTest::mouseMove(view.get(), QPoint(150, 300));
    // Two lives already lost, so the coming crash is the third, which brings up the game-over
    // message.
    invaders->lostLives = 2;
    // Top at 324 - 32 = 292 sets the invader on the bottom edge of the 324-high client area,
    // across the ship's path at y 300.
    invaders->standingInvaders[2].moveTo(300, 324 - 32);
    invaders->standingInvaders[2].visible = true;
    invaders->standingSeconds[2] = 3;
    view->refresh();
    // Flushes the paints queued so far, so the check inside the box compares only what the crash
    // itself changes.
    screen_pixels::paintPending(*view);
    int apart = -1;
    watchingHost.whileOpen = [&] {
        screen_pixels::paintPending(*view);
        // Counts the pixels where the screen differs from the window drawn as its state stands;
        // apart stays -1 if no box ever opens.
        apart = screen_pixels::pixelsApart(screen_pixels::onScreen(*view), screen_pixels::asItIs(*view));
    };
    // Going from x 150 to x 400 passes the invader at x 300.
    QTest::mouseMove(view.get(), QPoint(400, 300)); // across the standing invader: the third crash
    ASSERT_EQ(watchingHost.messages.size(), 1u);
    EXPECT_EQ(apart, 0);
}

TEST_F(InvadersViewTest, PaintsTheFieldWithTheFormationOnIt) {
    const QImage shot = view->grab().toImage();
    const QColor field = shot.pixelColor(480, 200);
    // The pixel near the right edge must not be the plain grey, so the background picture has been
    // drawn.
    EXPECT_NE(field, QColor(0xc0, 0xc0, 0xc0)) << "the field's picture lies over the grey";
    // Somewhere in the first invader's square, the hawk differs from the sky behind it.
    bool drawn = false;
    // Scans the first invader's square, x 0..35 and y 24..59, against the same rows 250 pixels to
    // the right, taken as empty sky; the loops stop at the first differing pixel.
    for (int y = 24; y < 60 && !drawn; ++y)
        for (int x = 0; x < 36 && !drawn; ++x)
            drawn = shot.pixelColor(x, y) != shot.pixelColor(x + 250, y);
    EXPECT_TRUE(drawn);
}

} // namespace
