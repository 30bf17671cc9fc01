// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/panel_tracker.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kMargin = PanelTracker::kCaptionMargin;

// A label with a picture inside a visible frame, painted once.
class PanelTrackerTest : public ::testing::Test {
protected:
    Panel frame;
    Panel label;
    int shownFrame = 0;
    // Changes come out in the order the panels are listed here, frame first and then label, which
    // the hidden-parent test relies on.
    PanelTracker tracker{{&frame, &label}};

    void SetUp() override {
        frame.visible = true;
        frame.geometry = QRect(100, 100, 200, 50);
        label.visible = true;
        label.parent = &frame;
        // The label's rectangle is relative to its parent frame, so it lands at 100 + 10 = 110 on
        // each axis.
        label.geometry = QRect(10, 10, 40, 20); // 110, 110 on the client area
        label.show(Picture{"chick", 4, QSize(80, 20)});
        ASSERT_EQ(paintAgain().size(), 2u) << "the first look finds everything new";
    }
    std::vector<PanelChange> paintAgain() {
        // The label shows whatever frame a test puts in `shownFrame`; every other panel stays on
        // frame 0.
        return tracker.changes([this](const Panel *p) { return p == &label ? shownFrame : 0; });
    }
};

TEST_F(PanelTrackerTest, AnUnchangedPanelIsNotPaintedAgain) {
    EXPECT_TRUE(paintAgain().empty());
    // Turning on animation alone changes nothing on screen, so there is nothing to repaint until
    // the frame index itself changes.
    label.animated = true; // nothing shows it until the frame moves
    label.frameDelay = 40;
    EXPECT_TRUE(paintAgain().empty());
}

TEST_F(PanelTrackerTest, EachChangeThatShowsPaintsWhereThePanelWasAndIs) {
    const QRect at(110, 110, 40, 20);
    // A caption may be drawn beyond the panel's rectangle, so its repaint area grows by the
    // caption margin on every side.
    const QRect captioned = at.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    struct Case {
        const char *what;
        std::function<void(Panel &)> change;
        QRect was;
        QRect now;
    };
    const Case cases[] = {
        {"a new picture",
         [](Panel &p) {
             p.show(Picture{"hen", 1, QSize(20, 20)});
         },
         at, at},
        {"a move", [](Panel &p) { p.moveTo(60, 10); }, at, at.translated(50, 0)},
        {"hidden", [](Panel &p) { p.visible = false; }, at, {}},
        {"a caption, whose glyphs may reach out", [](Panel &p) { p.caption = "Jelena"; }, at, captioned},
        {"another ink", [](Panel &p) { p.foreColor = 0xff000000; }, at, at},
        {"bold", [](Panel &p) { p.bold = true; }, at, at},
        {"aligned left", [](Panel &p) { p.align = Panel::Align::Left; }, at, at},
        {"a caption effect", [](Panel &p) { p.captionEffect = caption_effect::SpringOut; }, at, at},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same label: it is copied, changed and checked, then restored
        // and painted again, so the next case finds nothing pending.
        const Panel before = label;
        c.change(label);
        const std::vector<PanelChange> changes = paintAgain();
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].panel, &label);
        EXPECT_EQ(changes[0].was, c.was);
        EXPECT_EQ(changes[0].now, c.now);
        label = before;
        paintAgain();
    }
}

TEST_F(PanelTrackerTest, TheNextFramePaintsThePanelAgain) {
    // Only the frame index moves, so the label is repainted where it already stands.
    shownFrame = 1;
    const std::vector<PanelChange> changes = paintAgain();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].now, QRect(110, 110, 40, 20));
}

TEST_F(PanelTrackerTest, APanelHiddenWithItsParentIsPaintedAwayAndAHiddenOneNeverAgain) {
    // Hiding the parent reports both panels. The label's old place at 110,110 is painted away and
    // it has no new place.
    frame.visible = false;
    const std::vector<PanelChange> changes = paintAgain();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].panel, &label);
    EXPECT_EQ(changes[1].was, QRect(110, 110, 40, 20));
    EXPECT_TRUE(changes[1].now.isEmpty());
    // While it is hidden, nothing it does shows.
    label.caption = "Milan";
    label.moveTo(0, 0);
    // While the label is hidden, a change may still be reported, but only with empty areas on both
    // sides.
    for (const PanelChange &change : paintAgain()) {
        EXPECT_TRUE(change.was.isEmpty());
        EXPECT_TRUE(change.now.isEmpty());
    }
}

} // namespace
