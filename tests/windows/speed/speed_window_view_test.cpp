// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "platform/strip_renderer.h"
#include "support/caption_ink.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/speed/speed_window.h"
#include "windows/speed/speed_window_view.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The fixture's owner widget stands in for the main window: it is shown at a fixed 640 x 500, so
// that the test of centring has a real frame to compare against.
class SpeedWindowViewTest : public ::testing::Test, protected FakeServices {
protected:
    void SetUp() override {
        // Starting values of 200 and 400 differ from the defaults of 100 and 1500, so the Default
        // test sees both bars move; here the dance value is 2000.
        main.walk = 200;
        main.dance = 2000;
        owner.setFixedSize(640, 500);
        owner.show();
        open();
    }
    // Reopens the window in the given language. The language is set first, so the core built after
    // it takes that language's captions.
    void open(int16_t language = lang::English) {
        // The view holds a reference to the old core, so it must be dropped before `speed` is
        // replaced and destroys that core.
        view.reset();
        main.useLanguage(language, translation);
        speed = std::make_unique<SpeedWindow>(services, main);
        speed->open();
        view = std::make_unique<SpeedWindowView>(*speed, clock, &owner);
        view->show();
    }
    void TearDown() override {
        view.reset();
        speed.reset();
    }
    // The store keeps keys under a "Settings/" prefix. A key that was never written reads as an
    // empty string.
    QString stored(const char *key) const { return settings.values.value(QStringLiteral("Settings/") + key); }

    FakeMainWindow main{settings};
    QWidget owner;
    std::unique_ptr<SpeedWindow> speed;
    std::unique_ptr<SpeedWindowView> view;
};

TEST_F(SpeedWindowViewTest, OpensFixedAndCentredOverTheMainWindowWithTheCoresControls) {
    EXPECT_EQ(view->size(), speed->clientSize);
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_EQ(view->windowTitle(), "  Animation Speed");
    // Allows 2 pixels, for the rounding when the frame's spare width and height are halved.
    EXPECT_LE((view->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_FALSE(view->windowFlags() & Qt::WindowMinMaxButtonsHint);

    EXPECT_EQ(view->walkBar()->geometry(), speed->walkBar.geometry);
    EXPECT_EQ(view->danceBar()->geometry(), speed->danceBar.geometry);
    EXPECT_EQ(view->walkBar()->value(), 200);
    EXPECT_EQ(view->danceBar()->value(), 2000);
    // A step of 50 and a page of 500 are what the key and page-step checks in the retiming test
    // count on.
    EXPECT_EQ(view->walkBar()->singleStep(), 50);
    EXPECT_EQ(view->danceBar()->pageStep(), 500);
    EXPECT_EQ(view->defaultsButton()->text(), "Default");
    EXPECT_EQ(view->defaultsButton()->geometry(), speed->defaultsButton.geometry);
    EXPECT_EQ(view->closeButton()->text(), "Close");
    EXPECT_EQ(view->closeButton()->geometry(), speed->closeButton.geometry);
}

TEST_F(SpeedWindowViewTest, TheBackgroundIsTheMainWindowsFrom300PixelsDownAndThePreviewsStandOnIt) {
    const QImage shot = view->grab().toImage();
    StripRenderer renderer;
    const QImage background = renderer.strip(pictures::byName("background"), 1.0).toImage();
    ASSERT_FALSE(background.isNull());
    // Places no control covers: under the walk track, left of the buttons.
    for (const QPoint at : {QPoint(5, 130), QPoint(300, 140), QPoint(520, 115)}) {
        SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
        EXPECT_EQ(shot.pixelColor(at), background.pixelColor(at + QPoint(0, 300)));
    }
    // The walker on cell 1 and the dancers cover the middle of their cells.
    for (int cell : {1, 16, 20}) {
        const QPoint middle = speed->cells[cell].geometry.center();
        EXPECT_NE(shot.pixelColor(middle), background.pixelColor(middle + QPoint(0, 300))) << "cell " << cell;
    }
}

TEST_F(SpeedWindowViewTest, KeysAndTheDraggedThumbRetimeThePreviewAtOnce) {
    view->walkBar()->setFocus();
    // Right adds one step of 50, so 200 becomes 250. The two Lefts that follow give 150, and a
    // page step down on the dance bar takes 2000 to 1500.
    QTest::keyClick(view->walkBar(), Qt::Key_Right);
    EXPECT_EQ(speed->walkTimer->interval(), 250);
    QTest::keyClick(view->walkBar(), Qt::Key_Left);
    QTest::keyClick(view->walkBar(), Qt::Key_Left);
    EXPECT_EQ(speed->walkTimer->interval(), 150);
    view->danceBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(speed->danceTimer->interval(), 1500);

    // While the thumb is dragged, every position it passes retimes the preview.
    QScrollBar &bar = *view->walkBar();
    // With the slider held down, each new position is a drag. The timer takes every one of them,
    // while `main.walk` stays 200 until the window closes.
    bar.setSliderDown(true);
    bar.setSliderPosition(420);
    EXPECT_EQ(speed->walkTimer->interval(), 420);
    bar.setSliderPosition(30);
    EXPECT_EQ(speed->walkTimer->interval(), 30);
    bar.setSliderDown(false);
    EXPECT_EQ(main.walk, 200) << "the board waits for the close";
}

TEST_F(SpeedWindowViewTest, DefaultMovesBothBarsAndCloseStoresAndHandsOverTheirValues) {
    // Default sets 100 and 1500, the values that both the bars and the timers must then show.
    QTest::mouseClick(view->defaultsButton(), Qt::LeftButton);
    EXPECT_EQ(view->walkBar()->value(), 100);
    EXPECT_EQ(view->danceBar()->value(), 1500);
    EXPECT_EQ(speed->walkTimer->interval(), 100);
    EXPECT_EQ(speed->danceTimer->interval(), 1500);

    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->result(), QDialog::Accepted);
    // Each value is stored as text under its timer's key, and the close commits the store exactly
    // once.
    EXPECT_EQ(stored("Timer1"), "100");
    EXPECT_EQ(stored("Timer2"), "1500");
    EXPECT_EQ(main.walk, 100);
    EXPECT_EQ(main.dance, 1500);
    EXPECT_EQ(settings.commits, 1);
}

TEST_F(SpeedWindowViewTest, TheCloseBoxAndEscapeStoreTheValuesToo) {
    const std::pair<const char *, std::function<void(QDialog &)>> ways[] = {
        {"close box", [](QDialog &dialog) { dialog.close(); }},
        {"Escape", [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
    };
    for (const auto &[name, closeIt] : ways) {
        SCOPED_TRACE(name);
        // Each way of closing gets a fresh core and view, rebuilt in the same order as `open`.
        view.reset();
        speed = std::make_unique<SpeedWindow>(services, main);
        speed->open();
        view = std::make_unique<SpeedWindowView>(*speed, clock, &owner);
        view->show();
        // Clearing the store and its count of commits makes each round prove its own single
        // commit.
        settings.values.clear();
        settings.commits = 0;

        view->walkBar()->setValue(350);
        closeIt(*view);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(stored("Timer1"), "350");
        EXPECT_EQ(main.walk, 350);
        EXPECT_EQ(settings.commits, 1);
    }
}

// Also run on screens of 1.5 and 2 times the density (the build registers it so).
class SpeedWindowAtEveryScale : public SpeedWindowViewTest {};

TEST_F(SpeedWindowAtEveryScale, TheBarsLabelsFitUncutInEitherLanguage) {
    for (int16_t language : {lang::English, lang::Serbian}) {
        open(language);
        const qreal ratio = view->devicePixelRatioF();
        for (Panel *label : {&speed->danceLabel, &speed->walkLabel}) {
            const QString text = label->caption;
            SCOPED_TRACE(testing::Message() << text.toStdString() << " at scale " << ratio);
            // The caption is painted through the setter and its ink is captured. The label's
            // caption is then restored, and the ink is checked to lie inside the label's box at
            // this scale and alignment.
            const CaptionInk painted = captionInk(
                *view, [label](const QString &caption) { label->caption = caption; }, text);
            label->caption = text;
            expectUncut(painted.ink, label->geometry, ratio, label->textAlignment());
        }
    }
}

} // namespace
