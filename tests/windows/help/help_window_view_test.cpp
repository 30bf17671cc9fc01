// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/caption_ink.h"
#include "support/fake_services.h"
#include "windows/help/help_window.h"
#include "windows/help/help_window_view.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// The fixture inherits the fake services, so each test can build a HelpWindow and its view on the
// same translation, clock and services; owner plays the main window that the view must centre
// over.
class HelpWindowViewTest : public ::testing::Test, protected FakeServices {
protected:
    void SetUp() override {
        // The owner gets a fixed size and is shown before any view exists, so the centring test
        // compares against a fixed frame.
        owner.setFixedSize(640, 500);
        owner.show();
    }
    void open(int16_t language = lang::English) {
        // The old view holds a reference to *help, so it is destroyed before help is replaced
        // below.
        view.reset();
        // The language is set before the HelpWindow is built, because the tests that loop over
        // languages expect its text in the chosen one.
        translation.setLanguage(language);
        help = std::make_unique<HelpWindow>(services);
        help->open();
        // The view is made only after help->open(), and it takes the model by reference together
        // with the fake clock.
        view = std::make_unique<HelpWindowView>(*help, clock, &owner);
        view->show();
    }
    void TearDown() override {
        // The view goes before the model it refers to, for the same reason as in open().
        view.reset();
        help.reset();
    }

    QWidget owner;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<HelpWindowView> view;
};

TEST_F(HelpWindowViewTest, OpensFixedAndCentredOverTheMainWindow) {
    open();
    EXPECT_EQ(view->size(), help->clientSize);
    EXPECT_EQ(view->minimumSize(), view->maximumSize());
    EXPECT_EQ(view->windowTitle(), "  Help");
    // A tolerance of 2 in Manhattan length allows a pixel of rounding on each axis when odd sizes
    // are halved.
    EXPECT_LE((view->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(view->textBox()->geometry(), help->textBox.geometry);
    EXPECT_EQ(view->closeButton()->geometry(), help->closeButton.geometry);
    EXPECT_EQ(view->closeButton()->text(), "Close");
}

TEST_F(HelpWindowViewTest, TheBoxShowsEveryLineOfEitherLanguage) {
    for (int16_t language : {lang::English, lang::Serbian}) {
        SCOPED_TRACE(language);
        open(language);
        // Each CRLF-separated line of the model's text should become one block of the document.
        const QStringList lines = help->textBox.text.split("\r\n");
        const QTextDocument &document = *view->textBox()->document();
        // The text ends with a line break, so the box has an empty last line after it.
        ASSERT_EQ(document.blockCount(), lines.size());
        // The blocks are compared one by one, so a failure names the first line that differs.
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(document.findBlockByNumber(i).text(), lines[i]) << "line " << i + 1;
    }
}

TEST_F(HelpWindowViewTest, TheTextCannotBeEditedAndOpensAtTheTop) {
    open();
    QPlainTextEdit &box = *view->textBox();
    const QString before = box.toPlainText();
    // The keys only reach the box if it has focus, so without setFocus the test would pass
    // whatever the read-only flag was.
    box.setFocus();
    QTest::keyClicks(&box, "xyz");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.toPlainText(), before);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.verticalScrollBar()->value(), 0);
    EXPECT_EQ(box.textCursor().position(), before.size()) << "the caret waits after the last character";
}

TEST_F(HelpWindowViewTest, TheScrollBarReachesTheLastLine) {
    for (int16_t language : {lang::English, lang::Serbian}) {
        SCOPED_TRACE(language);
        open(language);
        QPlainTextEdit &box = *view->textBox();
        QScrollBar &bar = *box.verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0) << "the text is longer than the box";
        // blockCount() - 2 is the last line with text, because the block after it is the empty one
        // that the final line break leaves.
        const QTextBlock last = box.document()->findBlockByNumber(box.document()->blockCount() - 2);
        ASSERT_TRUE(last.text().startsWith("Ctrl+Q")) << "the keys close the text";
        // cursorRect of a cursor at the start of the block gives that line's rectangle in viewport
        // coordinates.
        const QRect lastLine = box.cursorRect(QTextCursor(last));
        EXPECT_FALSE(box.viewport()->rect().contains(lastLine)) << "out of sight at first";

        // Scrolling to the bar's maximum must bring that last line wholly into the viewport.
        bar.setValue(bar.maximum());
        EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect(QTextCursor(last))));
    }
}

// Also run on screens of 1.5 and 2 times the density (the build registers it so).
class HelpWindowAtEveryScale : public HelpWindowViewTest {};

TEST_F(HelpWindowAtEveryScale, EveryLineFitsTheBoxOnOneLineAndTheLastShowsWhole) {
    for (int16_t language : {lang::English, lang::Serbian}) {
        open(language);
        SCOPED_TRACE(testing::Message() << "language " << language << " at scale " << view->devicePixelRatioF());
        QPlainTextEdit &box = *view->textBox();
        QTextDocument &document = *box.document();
        // The usable width is the viewport minus the document margin on both sides.
        const qreal room = box.viewport()->width() - 2 * document.documentMargin();
        const QFontMetricsF metrics(box.font(), &box);
        const QStringList lines = help->textBox.text.split("\r\n");
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_LE(metrics.horizontalAdvance(lines[i]), room) << lines[i].toStdString();
            const QTextBlock block = document.findBlockByNumber(i);
            document.documentLayout()->blockBoundingRect(block); // lays the block out
            // A line count of 1 means the block did not wrap at this scale.
            EXPECT_EQ(block.layout()->lineCount(), 1) << lines[i].toStdString();
        }
        QScrollBar &bar = *box.verticalScrollBar();
        bar.setValue(bar.maximum());
        // lines.size() is a qsizetype, so it is cast for findBlockByNumber.
        const QTextBlock last = document.findBlockByNumber(static_cast<int>(lines.size()) - 2);
        ASSERT_TRUE(last.text().startsWith("Ctrl+Q")) << "the keys close the text";
        EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect(QTextCursor(last))));
    }
}

TEST_F(HelpWindowAtEveryScale, TheSuperChickensNamesFitBesideTheirPicturesUncut) {
    for (int16_t language : {lang::English, lang::Serbian}) {
        open(language);
        const qreal ratio = view->devicePixelRatioF();
        // Only panels from index kColours up to, but not including, kPictures are checked here.
        for (int i = HelpWindow::kColours; i < HelpWindow::kPictures; ++i) {
            Panel &picture = help->chickenPictures[i];
            const QString name = picture.caption;
            SCOPED_TRACE(testing::Message() << name.toStdString() << " at scale " << ratio);
            // The name takes what the picture at the panel's left leaves.
            const QRect room = picture.geometry.adjusted(picture.picture.frameSize().width(), 0, 0, 0);
            // A blank name keeps the picture where a name puts it.
            const auto setName = [&picture](const QString &caption) {
                picture.caption = caption.isEmpty() ? QStringLiteral(" ") : caption;
            };
            const CaptionInk painted = captionInk(*view, setName, name);
            // The real name is put back, since captionInk was handed setName and may change the
            // caption through it.
            picture.caption = name;
            // expectUncut checks the painted ink against that room at this device pixel ratio and
            // with the panel's alignment.
            expectUncut(painted.ink, room, ratio, picture.textAlignment());
        }
    }
}

TEST_F(HelpWindowViewTest, PicturesAndTheFrameArePaintedAndTheButtonCloses) {
    open();
    // The fake clock is moved on before the grab, so the check runs on the view as it stands after
    // that time.
    clock.advance(1300);
    const QImage shot = view->grab().toImage();
    // A sampled pixel equal to this grey counts as bare background, that is, a picture that was
    // not painted.
    const QColor back(0xe0, 0xe0, 0xe0);
    // A picture stands in the middle of its panel; beside a name, at the panel's left.
    for (const Panel &picture : help->chickenPictures) {
        const QRect area = picture.geometry;
        const int x =
            picture.caption.isEmpty() ? area.center().x() : area.left() + picture.picture.frameSize().width() / 2;
        EXPECT_NE(shot.pixelColor(x, area.center().y()), back) << picture.picture.name.toStdString();
    }
    // A point 2 right of and 40 below the frame's top-left corner must have the frame's own grey.
    EXPECT_EQ(shot.pixelColor(help->textFrame.geometry.topLeft() + QPoint(2, 40)), QColor(0xc0, 0xc0, 0xc0));

    QTest::mouseClick(view->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(HelpWindowViewTest, ReturnAndEscapeCloseTheWindowFromTheTextBox) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        // The window is opened again for each key, because the previous key closed it.
        open();
        QTest::keyClick(view->textBox(), key);
        EXPECT_FALSE(view->isVisible());
    }
}

TEST_F(HelpWindowViewTest, ClosingBeforeEveryPictureMovesStopsTheStarts) {
    open();
    // The window is closed only 250 ms after opening, before the start timer has run its course.
    clock.advance(250);
    view->close();
    EXPECT_FALSE(help->startTimer->enabled());
    clock.advance(2000);
    int animated = 0;
    for (const Panel &picture : help->chickenPictures)
        animated += picture.animated ? 1 : 0;
    // Even after a further 2000 ms the count stays at 2, so no start fires once the window is
    // closed.
    EXPECT_EQ(animated, 2);
}

} // namespace
