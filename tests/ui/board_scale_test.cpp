// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "main_window/board_scale.h"
#include "shown_game_fixture.h"

#include "platform/strip_renderer.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

class BoardScaleTest : public ShownGameFixture<> {
protected:
    // Gives the board `size` pixels of the window.
    void resizeBoardTo(QSize size) {
        view->resize(view->size() - view->canvas()->size() + size);
        QCoreApplication::processEvents();
        ASSERT_EQ(view->canvas()->size(), size);
    }
};

// Presses and the pointer reach the cell drawn under them, at any size and
// on either side of the bands.
TEST_F(BoardScaleTest, APressAtAScaledCellReachesThatCell) {
    struct Case {
        QSize board;
        qreal factor;
        QPoint corner; // where the board's top-left corner lands
    };
    const Case cases[] = {{{960, 750}, 1.5, {0, 0}},
                          {{1280, 1000}, 2.0, {0, 0}},
                          {{1000, 500}, 1.0, {180, 0}}, // bands left and right
                          {{640, 700}, 1.0, {0, 100}},  // bands above and below
                          {{480, 375}, 0.75, {0, 0}}};
    put({34}, 2);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.board.width() << " x " << c.board.height());
        resizeBoardTo(c.board);
        const BoardScale &scale = view->canvas()->boardScale();
        EXPECT_DOUBLE_EQ(scale.factor(), c.factor);
        EXPECT_EQ(scale.boardArea().topLeft(), c.corner);

        // The cell's first and last pixels, scaled, select and drop the chicken.
        const QPointF origin = QPointF(c.corner) + QPointF(layout::cellOrigin(34)) * c.factor;
        const QPointF end = origin + QPointF(layout::kCellSize, layout::kCellSize) * c.factor;
        const QPoint first(std::ceil(origin.x()), std::ceil(origin.y()));
        const QPoint last(std::ceil(end.x()) - 1, std::ceil(end.y()) - 1);
        QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, first);
        EXPECT_EQ(form->moveState, move_state::Selected);
        EXPECT_EQ(form->selected, 34);
        QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, last);
        EXPECT_EQ(form->moveState, move_state::Resting) << "the second press fell on the same cell";

        // The pixel just past the cell belongs to its neighbour.
        EXPECT_EQ(view->canvas()->cellAt(scale.toBoard(last + QPoint(1, 0))), 35);
        EXPECT_EQ(view->canvas()->cellAt(scale.toBoard(last + QPoint(0, 1))), 44);
        EXPECT_EQ(view->canvas()->cellAt(scale.toBoard(first - QPoint(1, 0))), 33);
    }
}

// The art is drawn anew for the size, pixel for pixel: the margin left of
// the board shows exactly the background and the board's frame rendered at
// twice their size, not a stretched copy of the small window.
TEST_F(BoardScaleTest, TheArtIsRenderedAnewForTheNewSizeAndTheBandsAreDrawn) {
    const QImage small = view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    resizeBoardTo({1280, 1100}); // twice the size, with bands of 50 pixels above and below
    const qreal ratio = view->canvas()->devicePixelRatioF();
    const QImage large = view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(large.size(), QSize(1280, 1100) * ratio);

    StripRenderer renderer;
    QImage expected(QSize(1280, 1000) * ratio, QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        for (const char *name : {"background", "boards"}) {
            QPixmap art = renderer.strip(pictures::byName(QLatin1String(name)), 2 * ratio);
            art.setDevicePixelRatio(1);
            painter.drawPixmap(0, 0, art);
        }
    }
    const QRect margin(0, 0, layout::kBoardLeft * 2 * ratio, 1000 * ratio);
    const QImage drawn = large.copy(margin.translated(0, 50 * ratio));
    EXPECT_EQ(drawn, expected.copy(margin));
    const QImage stretched = small.scaled(small.size() * 2).copy(margin);
    EXPECT_NE(drawn, stretched);

    // The bands above and below show the farmyard mirrored at the board's
    // edges, so the grass runs on without a seam.
    QImage farmyard = renderer.strip(pictures::byName(QStringLiteral("background")), 2 * ratio).toImage();
    farmyard = farmyard.convertToFormat(QImage::Format_RGB32);
    const int band = 50 * ratio;
    const QImage above = large.copy(0, 0, large.width(), band);
    const QImage below = large.copy(0, large.height() - band, large.width(), band);
    EXPECT_EQ(above, farmyard.copy(0, 0, farmyard.width(), band).mirrored(false, true));
    EXPECT_EQ(below, farmyard.copy(0, farmyard.height() - band, farmyard.width(), band).mirrored(false, true));
}

// Where the board's edge falls inside a pixel, the pixel still shows the
// grass around it: no seam between the board and the bands.
TEST_F(BoardScaleTest, TheBandsMeetTheBoardWithoutASeam) {
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 60;
    };
    for (const QSize size : {QSize(1198, 541), QSize(1000, 500), QSize(641, 700), QSize(700, 431)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        resizeBoardTo(size);
        const QImage shown = view->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = view->canvas()->devicePixelRatioF();
        const QRect board = view->canvas()->boardScale().boardArea();
        const bool sides = board.width() < size.width();
        // A few pixels along the right or bottom edge, between grass on both sides.
        for (int along = 60; along < 300; along += 60) {
            const QPoint edge = sides ? QPoint(board.right(), along) : QPoint(along, board.bottom());
            const QPoint outside = edge + (sides ? QPoint(2, 0) : QPoint(0, 2));
            const QPoint inside = edge - (sides ? QPoint(2, 0) : QPoint(0, 2));
            const QRgb at = shown.pixel(edge * ratio), out = shown.pixel(outside * ratio);
            EXPECT_TRUE(near(at, out) || near(at, shown.pixel(inside * ratio)))
                << "pixel " << edge.x() << ", " << edge.y() << " is " << std::hex << at;
        }
    }
}

TEST_F(BoardScaleTest, TheWindowOpensAtTheLargestSizeThatFitsTheScreen) {
    const QSize chrome = view->size() - view->canvas()->size();
    EXPECT_EQ(view->openingSize(QSize(1920, 1080)) - chrome, layout::kClientArea) << "never larger";
    // A screen too low for the board, as a 1024-pixel screen at three times the density.
    const QSize small = view->openingSize(QSize(1280, 341)) - chrome;
    EXPECT_EQ(small.height(), 341 - chrome.height()) << "the menus included";
    EXPECT_NEAR(small.width(), small.height() * 640 / 500, 1) << "the board's shape kept";
}

} // namespace
