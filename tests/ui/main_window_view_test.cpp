// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "main_window/main_window_canvas.h"
#include "main_window/main_window_view.h"
#include "platform/strip_renderer.h"
#include "support/caption_ink.h"
#include "support/game_fixture.h"

#include <QScreen>
#include <QTest>

namespace {

class MainWindowViewTest : public GameFixture {
protected:
    void SetUp() override {
        load();
        view = std::make_unique<MainWindowView>(*form, clock);
        view->show();
        view->refresh();
    }
    void TearDown() override {
        view.reset();
        GameFixture::TearDown();
    }
    std::unique_ptr<MainWindowView> view;
};

TEST_F(MainWindowViewTest, TheClientAreaOpensAt640By500AndTheWindowResizes) {
    EXPECT_EQ(view->canvas()->size(), QSize(640, 500));
    EXPECT_EQ(view->canvas()->mapTo(view.get(), QPoint(0, 0)).x(), 0);
    EXPECT_NE(view->minimumSize(), view->maximumSize()) << "the window can be resized";
    EXPECT_TRUE(view->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(view->windowTitle(), "Zandrel Redid");
}

TEST_F(MainWindowViewTest, PointsMapToTheCellsUnderThem) {
    const MainWindowCanvas &canvas = *view->canvas();
    EXPECT_EQ(canvas.cellAt(QPoint(17, 7)), 0);
    EXPECT_EQ(canvas.cellAt(QPoint(56, 46)), 0);
    EXPECT_EQ(canvas.cellAt(QPoint(57, 7)), 1);
    EXPECT_EQ(canvas.cellAt(QPoint(377, 367)), 99);
    EXPECT_EQ(canvas.cellAt(QPoint(416, 406)), 99);
    EXPECT_EQ(canvas.cellAt(QPoint(16, 7)), -1);
    EXPECT_EQ(canvas.cellAt(QPoint(417, 406)), -1);
    EXPECT_EQ(canvas.cellAt(QPoint(500, 100)), -1);
}

TEST_F(MainWindowViewTest, TheWindowIsCentredWhenItFirstAppearsAndStaysWherePutAfterwards) {
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_LE((view->frameGeometry().center() - screen.center()).manhattanLength(), 2) << "centred at first";

    const QPoint placed = view->pos() + QPoint(-37, 23);
    view->move(placed);
    // Minimised and restored, or hidden and shown again: each brings a show event.
    view->showMinimized();
    view->showNormal();
    view->hide();
    view->show();
    EXPECT_EQ(view->pos(), placed);
}

// The banner's panel stands where the game has always had it, partly past the
// window's right edge: whatever shows of it must lie inside the window.
TEST_F(MainWindowViewTest, TheCleanTimeBannerDrawsItsArtInsideTheWindow) {
    const QRect panel = form->cleanTimeBanner.screenGeometry();
    ASSERT_GT(panel.right(), layout::kClientArea.width() - 1) << "the panel reaches past the edge";
    StripRenderer renderer;
    for (const Picture &picture : {pictures::bannerOpening(), pictures::bannerSwinging(), pictures::bannerClosing()}) {
        SCOPED_TRACE(picture.name.toStdString());
        // The canvas stands a frame in the middle of its panel.
        const int frameLeft = panel.left() + (panel.width() - picture.frameSize().width()) / 2;
        const int firstOutside = layout::kClientArea.width() - frameLeft;
        ASSERT_LT(firstOutside, picture.frameSize().width());
        for (int k = 0; k < picture.frames; ++k) {
            const QImage frame = renderer.frame(picture, k, 1.0).toImage();
            int outside = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = firstOutside; x < frame.width(); ++x)
                    outside += qAlpha(frame.pixel(x, y)) > 0 ? 1 : 0;
            EXPECT_EQ(outside, 0) << "frame " << k;
        }
    }
}

// Also run on screens of 1.5 and 2 times the density (the build registers it so).
class MainWindowCaptionsAtEveryScale : public MainWindowViewTest {
protected:
    // The board at its own size, even where the test screen is too small
    // for it at this density and the window opened smaller.
    void SetUp() override {
        MainWindowViewTest::SetUp();
        view->resize(view->size() - view->canvas()->size() + layout::kClientArea);
        QCoreApplication::processEvents();
        ASSERT_EQ(view->canvas()->size(), layout::kClientArea);
    }
};

TEST_F(MainWindowCaptionsAtEveryScale, EveryCaptionFitsItsPanelUncutAndSitsOnItsPlate) {
    form->statisticsPanels[8].visible = form->statisticsLabels[8].visible = true;
    form->cleanTimeCountdown.visible = true;
    form->bonusLabel.captionEffect = caption_effect::SpringOut;
    struct Case {
        Panel *panel;
        QString caption;
        bool onPlate; // a light plate, whose edge the caption must not touch
    };
    // Everyday captions, and the widest a score or a stock can be asked to show.
    std::vector<Case> cases{{&form->scoreLabel, "123456", true},
                            {&form->scoreLabel, "2147483647", true},
                            {&form->stockCounters[1], "32767", true},
                            {&form->cleanTimeCountdown, "10", false},
                            {&form->bonusLabel, "10 x 50", false}};
    for (int i = 0; i < 9; ++i)
        cases.push_back({&form->statisticsLabels[i], "95", true});
    for (int i = 0; i < 3; ++i)
        cases.push_back({&form->stockCounters[i], "12", true});

    const qreal ratio = view->canvas()->devicePixelRatioF();
    for (const Case &c : cases) {
        const QRect area = c.panel->screenGeometry();
        SCOPED_TRACE(testing::Message() << "\"" << c.caption.toStdString() << "\" at (" << area.x() << ", " << area.y()
                                        << ") at scale " << ratio);
        const CaptionInk painted = captionInk(
            *view->canvas(), [&c](const QString &caption) { c.panel->caption = caption; }, c.caption);
        expectUncut(painted.ink, area, ratio, c.panel->textAlignment());
        if (!c.onPlate)
            continue;
        int offPlate = 0;
        for (int y = painted.ink.top(); y <= painted.ink.bottom(); ++y)
            for (int x = painted.ink.left(); x <= painted.ink.right(); ++x)
                offPlate += qGray(painted.bare.pixel(x, y)) < 200 ? 1 : 0;
        EXPECT_EQ(offPlate, 0) << "pixels of the plate's edge or beyond under the caption";
    }
}

} // namespace
