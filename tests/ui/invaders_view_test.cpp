// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "invaders/frm_inv.h"
#include "invaders/frm_inv_view.h"
#include "support/game_fixture.h"

#include <QTest>

namespace {

// Builds the invaders core over the main form and its services, a view over that core, and shows
// it.
class InvadersViewTest : public GameFixture {
protected:
    void SetUp() override {
        load();
        inv = std::make_unique<frmInv>(*form, services);
        view = std::make_unique<frmInvView>(*inv);
        // Hooked up before Form_Load, so changes made while loading already refresh the view.
        inv->setChanged([this] { view->refresh(); });
        inv->Form_Load();
        view->show();
        view->refresh();
    }
    void TearDown() override {
        // The view goes first, as it was built on *inv.
        view.reset();
        inv.reset();
        GameFixture::TearDown();
    }
    std::unique_ptr<frmInv> inv;
    std::unique_ptr<frmInvView> view;
};

TEST_F(InvadersViewTest, TheClientAreaIsFixedAt504By324WithTheCaption) {
    EXPECT_EQ(view->size(), QSize(504, 324));
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_EQ(view->windowTitle(), "  Zandrel Invaders");
}

TEST_F(InvadersViewTest, TheShipFollowsThePointerAndAnyButtonFires) {
    QTest::mouseMove(view.get(), QPoint(150, 200));
    // The ship's left edge sits 16 pixels left of the pointer: 150 gives 134.
    EXPECT_EQ(inv->Image1.geometry.left(), 150 - 16);
    QTest::mouseClick(view.get(), Qt::RightButton, {}, QPoint(150, 200));
    EXPECT_TRUE(inv->Shape1.visible);
    // The shot starts 2 pixels left of the pointer, at 148.
    EXPECT_EQ(inv->Shape1.geometry.left(), 150 - 2);
}

TEST_F(InvadersViewTest, TheArrowKeysSteerTheShipWithinTheFieldAndSpaceFires) {
    QTest::mouseMove(view.get(), QPoint(150, 200));
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(inv->Image1.geometry.left(), 150 - 16 + 12);
    QTest::keyClick(view.get(), Qt::Key_Left);
    QTest::keyClick(view.get(), Qt::Key_Left);
    // One Right adds 12 (146); two Lefts take 24 (122).
    EXPECT_EQ(inv->Image1.geometry.left(), 150 - 16 - 12);
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(view.get(), Qt::Key_Left);
    // Sixty steps of 12 would go far past 0; the ship is held at the edge.
    EXPECT_EQ(inv->Image1.geometry.left(), 0) << "the ship stops at the field's edge";
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_TRUE(inv->Shape1.visible);
    // Fired from the ship at 0, the shot keeps the same offsets: 0 + 16 - 2 = 14.
    EXPECT_EQ(inv->Shape1.geometry.left(), 16 - 2);
}

TEST_F(InvadersViewTest, PaintsTheFieldWithTheFormationOnIt) {
    const QImage shot = view->grab().toImage();
    const QColor field = shot.pixelColor(480, 200);
    EXPECT_NE(field, QColor(0xc0, 0xc0, 0xc0)) << "the field's picture lies over the grey";
    // Somewhere in the first invader's square, the hawk differs from the sky behind it.
    bool drawn = false;
    // Compares the first invader's square with the same rows 250 pixels to the right, where the
    // test expects sky.
    for (int y = 24; y < 60 && !drawn; ++y)
        for (int x = 0; x < 36 && !drawn; ++x)
            drawn = shot.pixelColor(x, y) != shot.pixelColor(x + 250, y);
    EXPECT_TRUE(drawn);
}

} // namespace
