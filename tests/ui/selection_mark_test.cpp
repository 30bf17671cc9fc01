// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "screen_pixels.h"
#include "shown_game_fixture.h"

#include <QTest>

namespace {

class SelectionMarkTest : public ShownGameFixture<> {
protected:
    QImage cellImage(int cell) {
        const qreal ratio = view->canvas()->devicePixelRatioF();
        const QRect area(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        return view->canvas()->grab(area).toImage().scaled(QSize(layout::kCellSize, layout::kCellSize) * ratio);
    }
    void click(int cell) {
        QTest::mouseClick(view->canvas(), Qt::LeftButton, {},
                          layout::cellOrigin(cell) + QPoint(layout::kCellSize / 2, layout::kCellSize / 2));
    }
    // Pixels that differ between two looks of a cell in its left and right
    // edges, where the chicken does not reach but the ring does.
    static int edgeChanges(const QImage &a, const QImage &b) {
        int changed = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x : {0, 1, 2, 3, 4, a.width() - 5, a.width() - 4, a.width() - 3, a.width() - 2, a.width() - 1})
                changed += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        return changed;
    }
};

TEST_F(SelectionMarkTest, TheSelectedChickenStandsOnAMarkThatGoesWithTheSelection) {
    put({34, 36}, 3);
    view->refresh();
    const QImage resting = cellImage(34);
    EXPECT_EQ(view->canvas()->selectionMark().cell(), -1);

    click(34);
    ASSERT_EQ(form->moveState, move_state::Selected);
    EXPECT_EQ(view->canvas()->selectionMark().cell(), 34);
    EXPECT_GT(edgeChanges(cellImage(34), resting), 20) << "the mark shows around the chicken";

    click(34); // the same chicken again drops the selection
    ASSERT_EQ(form->moveState, move_state::Resting);
    EXPECT_EQ(view->canvas()->selectionMark().cell(), -1);
    EXPECT_EQ(cellImage(34), resting) << "nothing of the mark is left";

    click(36);
    EXPECT_EQ(view->canvas()->selectionMark().cell(), 36);
    click(38); // the walk takes the chicken away from its mark
    EXPECT_EQ(view->canvas()->selectionMark().cell(), -1);
}

// At a density where the cell's edges fall between device pixels, the glow's
// soft edge must be repainted with it, or a sliver of the cell's border stays
// on the screen as it was.
using SelectionMarkAtEveryScale = SelectionMarkTest;

TEST_F(SelectionMarkAtEveryScale, TheScreenShowsTheMarkComeAndGoAsAFreshPaintDrawsIt) {
    // The cell and its neighbours' edges, where the window lies on the test screen.
    auto apartAround = [this](int cell) {
        const QRect area(layout::cellOrigin(cell) - QPoint(4, 4), QSize(layout::kCellSize + 8, layout::kCellSize + 8));
        const QRect inWindow(view->canvas()->mapTo(view.get(), area.topLeft()), area.size());
        return screen_pixels::pixelsApartIn(screen_pixels::onScreen(*view), screen_pixels::asItIs(*view), inWindow,
                                            view->devicePixelRatioF());
    };
    for (int cell : {22, 34, 55})
        put({cell}, 3);
    view->refresh();
    screen_pixels::paintPending(*view);
    for (int cell : {22, 34, 55}) {
        click(cell);
        ASSERT_EQ(view->canvas()->selectionMark().cell(), cell);
        screen_pixels::paintPending(*view);
        EXPECT_EQ(apartAround(cell), 0) << "cell " << cell << " selected";
        click(cell);
        screen_pixels::paintPending(*view);
        EXPECT_EQ(apartAround(cell), 0) << "cell " << cell << " let go";
    }
}

} // namespace
