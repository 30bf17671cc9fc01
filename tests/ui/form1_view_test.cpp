// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1_canvas_view.h"
#include "game/form1_view.h"
#include "game/layout.h"
#include "platform/strip_renderer.h"
#include "support/game_fixture.h"

#include <QScreen>
#include <QTest>

namespace {

// Shows a Form1View built over the fixture's loaded form and clock, refreshed once so the canvas
// reflects the loaded state before each test.
class Form1ViewTest : public GameFixture {
protected:
    void SetUp() override {
        load();
        view = std::make_unique<Form1View>(*form, clock);
        view->show();
        view->refresh();
    }
    void TearDown() override {
        // The view was built on *form and the clock, so it goes before the fixture tears them
        // down.
        view.reset();
        GameFixture::TearDown();
    }
    std::unique_ptr<Form1View> view;
};

TEST_F(Form1ViewTest, TheClientAreaIsExactly640By500AndFixed) {
    EXPECT_EQ(view->canvas()->size(), QSize(640, 500));
    EXPECT_EQ(view->canvas()->mapTo(view.get(), QPoint(0, 0)).x(), 0);
    EXPECT_EQ(view->minimumSize(), view->maximumSize()) << "the window cannot be resized";
    EXPECT_EQ(view->windowTitle(), "Zandrel Redid");
}

// Cells are 40 pixels square from (17, 7): (377, 367) gives column (377-17)/40 = 9 and row
// (367-7)/40 = 9, so cell 99; a pixel left of the board or right of its last column gives -1.
TEST_F(Form1ViewTest, PointsMapToTheCellsUnderThem) {
    const Form1Canvas &canvas = *view->canvas();
    EXPECT_EQ(canvas.cellAt(QPoint(17, 7)), 0);
    EXPECT_EQ(canvas.cellAt(QPoint(56, 46)), 0);
    EXPECT_EQ(canvas.cellAt(QPoint(57, 7)), 1);
    EXPECT_EQ(canvas.cellAt(QPoint(377, 367)), 99);
    EXPECT_EQ(canvas.cellAt(QPoint(416, 406)), 99);
    EXPECT_EQ(canvas.cellAt(QPoint(16, 7)), -1);
    EXPECT_EQ(canvas.cellAt(QPoint(417, 406)), -1);
    EXPECT_EQ(canvas.cellAt(QPoint(500, 100)), -1);
}

TEST_F(Form1ViewTest, TheWindowIsCentredWhenItFirstAppearsAndStaysWherePutAfterwards) {
    const QRect screen = view->screen()->availableGeometry();
    EXPECT_LE((view->frameGeometry().center() - screen.center()).manhattanLength(), 2) << "centred at first";

    // An offset from the centred spot, so a re-centring on any later show would be seen.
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
TEST_F(Form1ViewTest, TheCleanTimeBannerDrawsItsArtInsideTheWindow) {
    const QRect panel = form->lblSuper.screenGeometry();
    ASSERT_GT(panel.right(), layout::kClientArea.width() - 1) << "the panel reaches past the edge";
    StripRenderer renderer;
    for (const Picture &picture : {pictures::lblSuperIn(), pictures::lblSuperMove(), pictures::lblSuperOut()}) {
        SCOPED_TRACE(picture.name.toStdString());
        // The canvas stands a frame in the middle of its panel.
        const int frameLeft = panel.left() + (panel.width() - picture.frameSize().width()) / 2;
        const int firstOutside = layout::kClientArea.width() - frameLeft;
        // At least one column lies outside, so the count below checks something.
        ASSERT_LT(firstOutside, picture.frameSize().width());
        for (int k = 0; k < picture.frames; ++k) {
            // Rendered at scale 1.0, so frame pixels match window pixels one to one.
            const QImage frame = renderer.frame(picture, k, 1.0).toImage();
            int outside = 0;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = firstOutside; x < frame.width(); ++x)
                    outside += qAlpha(frame.pixel(x, y)) > 0 ? 1 : 0;
            EXPECT_EQ(outside, 0) << "frame " << k;
        }
    }
}

} // namespace
