// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "main_window/board_cursor.h"
#include "shown_game_fixture.h"

#include <QTest>

namespace {

// Value put into cells with put() and expected back in form->board once a move has ended.
constexpr int16_t kRed = 0;

// Drives the shown board through key clicks on its canvas; each helper reads or moves the one
// cursor that canvas owns.
class BoardCursorTest : public ShownGameFixture<PlayFixture> {
protected:
    const BoardCursor &cursor() { return canvas().cursor(); }
    void key(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&canvas(), key, modifiers);
    }
    // Shows the cursor and brings it onto `cell` from the top-left corner.
    void cursorTo(int cell) {
        // The first key only shows a hidden cursor, and on a shown one this Right moves it at most
        // one column; nine Ups and nine Lefts then reach cell 0 from anywhere, since the arrows
        // stop at the edges.
        key(Qt::Key_Right);
        key(Qt::Key_Up, 9);
        key(Qt::Key_Left, 9);
        // Ten cells per row: for cell 34, three Downs and then four Rights.
        key(Qt::Key_Down, cell / 10);
        key(Qt::Key_Right, cell % 10);
        // A fatal assertion here returns only from this helper, so the calling test goes on with
        // the cursor wherever it stopped.
        ASSERT_EQ(cursor().cell(), cell);
    }
    static QPoint centreOf(int cell) {
        return layout::cellOrigin(cell) + QPoint(layout::kCellSize / 2, layout::kCellSize / 2);
    }
};

TEST_F(BoardCursorTest, TheFirstKeyShowsItTopLeftAndTheArrowsStopAtTheEdges) {
    EXPECT_EQ(cursor().cell(), -1);
    EXPECT_FALSE(cursor().shown());

    struct Step {
        Qt::Key key;
        int times;
        int cell;
    };
    // Trace: the first Down only shows the cursor at 0, three Ups stay in row 0, four Lefts stop
    // at column 0, twelve Downs stop at row 9 (90), twenty Rights stop at 99, and two Ups give 79.
    const Step steps[] = {{Qt::Key_Down, 1, 0},   {Qt::Key_Right, 1, 1},  {Qt::Key_Up, 3, 1},      {Qt::Key_Left, 4, 0},
                          {Qt::Key_Down, 12, 90}, {Qt::Key_Right, 3, 93}, {Qt::Key_Right, 20, 99}, {Qt::Key_Up, 2, 79}};
    for (const Step &step : steps) {
        key(step.key, step.times);
        EXPECT_EQ(cursor().cell(), step.cell) << step.times << " x key " << step.key;
        EXPECT_TRUE(cursor().shown());
    }
}

// Selected and moved by the keys or by the mouse, a chicken makes the same
// walk and the same drop follows.
class BoardCursorMoveTest : public BoardCursorTest, public testing::WithParamInterface<bool> {};

TEST_P(BoardCursorMoveTest, AChickenIsSelectedAndMovedAsWithTheMouse) {
    const bool byKeys = GetParam();
    put({12}, kRed);
    const auto pressAt = [&](int cell) {
        if (byKeys) {
            cursorTo(cell);
            // Space picks up the chicken and Return names the target, so both keys are shown to
            // press.
            key(cell == 12 ? Qt::Key_Space : Qt::Key_Return);
        } else {
            QTest::mouseClick(&canvas(), Qt::LeftButton, {}, centreOf(cell));
        }
    };

    pressAt(12);
    EXPECT_EQ(form->moveState, move_state::Selected);
    EXPECT_EQ(form->selected, 12);
    EXPECT_TRUE(form->cellPanels[12].animated) << "the chosen chicken walks on the spot";
    EXPECT_EQ(sound.played.size(), 1u) << "and says something";

    pressAt(15);
    EXPECT_TRUE(form->walkRunning());
    // Advances the test clock until the walk ends, failing if it has not ended within the 10'000
    // limit.
    ASSERT_TRUE(clock.runUntil([this] { return !form->walkRunning(); }, 10'000));
    EXPECT_EQ(form->board[15], kRed);
    EXPECT_EQ(form->board[12], code::Empty);
    settle();
    // The moved chicken plus three new ones.
    EXPECT_EQ(chickens(), 4) << "the next three dropped";
    EXPECT_EQ(form->moveState, move_state::Resting);
}

INSTANTIATE_TEST_SUITE_P(Presses, BoardCursorMoveTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "ByKeys" : "ByMouse"; });

TEST_F(BoardCursorTest, ShiftWithSpaceOrEnterStepsThroughThePowersAsTheRightButtonDoes) {
    put({34}, kRed);
    form->superStock = {1, 1, 1, 0};
    cursorTo(34);

    // Shift turns the key into the right button's step: the plain chicken becomes a Pilot, then a
    // Ghost, and it stays selected throughout.
    key(Qt::Key_Space, 1, Qt::ShiftModifier);
    EXPECT_EQ(form->superKind[34], power::Pilot);
    EXPECT_EQ(form->moveState, move_state::Selected);
    key(Qt::Key_Return, 1, Qt::ShiftModifier);
    EXPECT_EQ(form->superKind[34], power::Ghost);
    EXPECT_EQ(form->superStock[power::stockIndex(power::Ghost)], 1) << "a rotation spends nothing";
}

TEST_F(BoardCursorTest, TheFunctionKeysGiveEachPowerStraightAway) {
    put({34}, kRed);
    form->superStock = {1, 0, 1, 0};
    cursorTo(34);

    struct Case {
        Qt::Key key;
        int16_t kind;
        bool selected;
    };
    // Each case acts on the chicken as the previous case left it, so the expected kind depends on
    // the order.
    const Case cases[] = {
        {Qt::Key_F4, power::Boxer, true},
        {Qt::Key_F2, power::Pilot, true}, // round past the plain chicken
        {Qt::Key_F3, power::Pilot, true}, // no Ghost in stock: nothing changes
        {Qt::Key_F2, power::Pilot, true}, // already a Pilot
    };
    for (const Case &c : cases) {
        key(c.key);
        EXPECT_EQ(form->superKind[34], c.kind) << "key " << c.key;
        EXPECT_EQ(form->moveState == move_state::Selected && form->selected == 34, c.selected) << "key " << c.key;
    }
}

TEST_F(BoardCursorTest, F5RedrawsTheQueueOnlyWhileTheButtonShows) {
    cursorTo(0);
    form->redrawButton.visible = false;
    key(Qt::Key_F5);
    EXPECT_NE(form->redrawUsed, kTrue);

    form->redrawButton.visible = true;
    key(Qt::Key_F5);
    EXPECT_EQ(form->redrawUsed, kTrue);
}

TEST_F(BoardCursorTest, AMousePressHidesTheFrameAndTheNextKeyBringsItBackInPlace) {
    const QImage none = canvas().grab().toImage();
    cursorTo(23);
    const QImage framed = canvas().grab().toImage();
    const QRect area = cursor().frameArea();
    ASSERT_TRUE(area.contains(QRect(layout::cellOrigin(23), QSize(layout::kCellSize, layout::kCellSize))));
    // The grabbed pictures count device pixels.
    const qreal ratio = canvas().devicePixelRatioF();
    // Scales the logical frame to device pixels and rounds outward; at ratio 1.5 a frame at (10,
    // 10) of 60 by 60 becomes (15, 15) of 90 by 90.
    const QRect frame = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toAlignedRect();
    EXPECT_NE(framed.copy(frame), none.copy(frame)) << "the frame shows";

    // A press away from cell 23 hides the frame, so the region returns to the picture taken before
    // any key.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, QPoint(600, 480));
    EXPECT_FALSE(cursor().shown());
    EXPECT_EQ(canvas().grab().toImage().copy(frame), none.copy(frame)) << "the frame is gone";

    key(Qt::Key_Left);
    EXPECT_TRUE(cursor().shown());
    // A moving Left would have given 22.
    EXPECT_EQ(cursor().cell(), 23) << "the first key after the mouse only shows it";
}

} // namespace
