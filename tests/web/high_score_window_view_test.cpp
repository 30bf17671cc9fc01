// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/strip_renderer.h"
#include "support/caption_ink.h"
#include "web_fixture.h"
#include "windows/high_score/high_score_window_view.h"
#include "windows/result/result_window_view.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A 640 by 500 owner window stands in for the main window, so the tests can check that the view
// centres over it.
class HighScoreWindowViewTest : public WebFixture {
protected:
    void SetUp() override {
        WebFixture::SetUp();
        owner.setGeometry(100, 100, 640, 500);
        owner.show();
    }
    // Opens the window over the owner as the game does, for a new result of 5000.
    void openForEntry() {
        // A result of 5000 with hallEntryMode 1 opens the window for a new entry. Waiting for the
        // window to be exposed makes the later visibility and focus checks look at a window that
        // is really on screen.
        game.score = 5000;
        game.gameId = 9;
        game.hallEntryMode = 1;
        core = openWindow();
        view = std::make_unique<HighScoreWindowView>(*core, clock, &owner);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // The view is destroyed before core, because it was built from *core.
    void TearDown() override {
        view.reset();
        core.reset();
    }

    QWidget owner;
    std::unique_ptr<HighScoreWindow> core;
    std::unique_ptr<HighScoreWindowView> view;
};

// The typed text is cut to its first 24 characters, "Jelena and a name far lo". Return neither
// closes the window nor starts a request. Only closing stores the name, in rank one beside the
// score of 5000.
TEST_F(HighScoreWindowViewTest, TheNameIsTypedInTheBoxAndKeptWhenTheCloseBoxCloses) {
    openForEntry();
    EXPECT_EQ(view->size(), core->clientSize);
    EXPECT_EQ(view->windowTitle(), "  High Scores");
    EXPECT_LE((view->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2)
        << "centred over its owner";
    ASSERT_TRUE(view->nameBox()->isVisible());
    EXPECT_TRUE(view->nameBox()->hasFocus());
    EXPECT_EQ(view->nameBox()->geometry(), core->nameBox.geometry);
    QTest::keyClicks(view->nameBox(), QStringLiteral("Jelena and a name far longer than the box"));
    QTest::keyClick(view->nameBox(), Qt::Key_Return);
    EXPECT_TRUE(view->isVisible()) << "Enter means nothing in the box";
    EXPECT_EQ(web.started, 0) << "nor does it publish";
    view->close(); // the window's close box
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(game.hallNames[0], "Jelena and a name far lo");
    EXPECT_EQ(game.hallScores[0], 5000);
}

// With every hall score at zero and entry mode 0, the Send button is disabled. Clicking it starts
// no request, and Close stays usable.
TEST_F(HighScoreWindowViewTest, WithNoResultToSendTheSendButtonCannotBePressed) {
    game.hallScores.fill(0);
    game.hallEntryMode = 0;
    core = openWindow();
    view = std::make_unique<HighScoreWindowView>(*core, clock, &owner);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    EXPECT_FALSE(view->sendButton()->isEnabled());
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    EXPECT_EQ(web.started, 0);
    EXPECT_TRUE(view->closeButton()->isEnabled());
}

// Escape keeps the typed name, just as the close box does.
TEST_F(HighScoreWindowViewTest, EscapeClosesLikeTheCloseButton) {
    openForEntry();
    QTest::keyClicks(view->nameBox(), QStringLiteral("Sava"));
    QTest::keyClick(view->nameBox(), Qt::Key_Escape);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(game.hallNames[0], "Sava");
}

// After Send, the name moves from the box into the first row's label. The button shows the host
// taken from the address, and closing afterwards leaves the stored name unchanged.
TEST_F(HighScoreWindowViewTest, SendHidesTheBoxAndShowsTheNameInItsRow) {
    pointAt(QStringLiteral("http://127.0.0.1:1"));
    openForEntry();
    QTest::keyClicks(view->nameBox(), QStringLiteral("Mira"));
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    EXPECT_FALSE(view->nameBox()->isVisible());
    EXPECT_EQ(core->nameLabels[0].caption, "Mira");
    EXPECT_EQ(view->sendButton()->text(), "Connecting to 127.0.0.1");
    EXPECT_EQ(game.hallNames[0], "Mira");
    view->closeButton()->click();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(game.hallNames[0], "Mira");
}

// Port 1 refuses the connection, so the request finishes with a failure, waited for for up to 20
// s. The caption changes only once the fake clock has advanced by kReadDelay: then exactly one
// result is recorded and the button shows its normal text again.
TEST_F(HighScoreWindowViewTest, TheWindowFollowsThePublicationAsItsTimersRun) {
    pointAt(QStringLiteral("http://127.0.0.1:1")); // nothing listens there
    openForEntry();
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return web.finished == 1; }, 20000));
    EXPECT_EQ(view->sendButton()->text(), "Connecting to 127.0.0.1");
    clock.advance(Publication::kReadDelay); // the verdict is read and shown
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(view->sendButton()->text(), "Send your Highscore to Zandrel Redid website");
}

// Outside development mode, Q does nothing. Inside it, Q shows the reply box even while the name
// box has the focus.
TEST_F(HighScoreWindowViewTest, QAndWShowAndHideTheReplyOnlyInDevelopmentMode) {
    openForEntry();
    QTest::keyClick(view->nameBox(), Qt::Key_Q);
    EXPECT_FALSE(view->replyBox()->isVisible());
    development.on = true;
    QTest::keyClick(view->nameBox(), Qt::Key_Q);
    EXPECT_TRUE(view->replyBox()->isVisible()) << "the window sees the key before the box";
    QTest::keyClick(view.get(), Qt::Key_W);
    EXPECT_FALSE(view->replyBox()->isVisible());
}

// Tab goes round what the player can see. The button that only takes the
// focus from the name box lies outside the window: Tab passes it by, Send
// still hands it the focus.
TEST_F(HighScoreWindowViewTest, TabGoesRoundTheControlsInSightAndSendStillTakesTheFocusAway) {
    // Four Tab presses come back to the name box after three stops, so the focus taker is not in
    // the Tab chain. Clicking Send still moves the focus onto it.
    pointAt(QStringLiteral("http://127.0.0.1:1"));
    openForEntry();
    std::vector<QWidget *> visited;
    for (int i = 0; i < 4; ++i) {
        visited.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited,
              (std::vector<QWidget *>{view->nameBox(), view->sendButton(), view->closeButton(), view->nameBox()}));
    QTest::mouseClick(view->sendButton(), Qt::LeftButton);
    EXPECT_TRUE(view->focusTaker()->hasFocus());
}

// The accessible children of the window, by name.
QStringList accessibleNames(QAccessibleInterface *parent) {
    // The children's names are collected in child order, so tests can find a child's index by its
    // name.
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i)
        names << parent->child(i)->text(QAccessible::Name);
    return names;
}

// Only Milan with 4321 is stored. The new 5000 result takes rank one with an empty name and pushes
// Milan to rank two, and the other rows read 0. The hidden button must not be among the window's
// accessible children.
TEST_F(HighScoreWindowViewTest, AScreenReaderMeetsTheRanksAndTheNamedBoxButNotTheHiddenButton) {
    struct Case {
        int16_t language;
        QString box;
        QString table;
        QStringList ranks;
    };
    const Case cases[] = {
        {lang::English,
         "Your name",
         "High Scores",
         {"Rank 1: 5000", "Rank 2: Milan, 4321", "Rank 3: 0", "Rank 4: 0", "Rank 5: 0", "Rank 6: 0", "Rank 7: 0",
          "Rank 8: 0"}},
        {lang::Serbian,
         "Vase ime",
         "Najbolji Rezultati",
         {"Mesto 1: 5000", "Mesto 2: Milan, 4321", "Mesto 3: 0", "Mesto 4: 0", "Mesto 5: 0", "Mesto 6: 0", "Mesto 7: 0",
          "Mesto 8: 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        game.hallNames = {QStringLiteral("Milan")};
        game.hallScores = {4321};
        openForEntry();
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_NE(window, nullptr);
        const QStringList names = accessibleNames(window);
        EXPECT_FALSE(names.contains("Command1")) << names.join(" | ").toStdString();
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view->nameBox())->text(QAccessible::Name), c.box);
        const qsizetype table = names.indexOf(c.table);
        ASSERT_GE(table, 0) << names.join(" | ").toStdString();
        QAccessibleInterface *list = window->child(static_cast<int>(table));
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(window->indexOfChild(list), table);
        EXPECT_EQ(accessibleNames(list), c.ranks);
        // Each rank lies over its row, where a screen reader's pointer finds it.
        const QRect row(view->mapToGlobal(core->nameLabels[1].geometry.topLeft()), core->nameLabels[1].geometry.size());
        EXPECT_EQ(list->childAt(row.center().x(), row.center().y()), list->child(1));
        // TearDown clears the view and core, so the next language opens a fresh window. When gtest
        // calls TearDown again at the end, it only resets empty pointers.
        TearDown();
    }
}

// The Serbian Send caption is the longest caption, so its advance in the button's own font must
// not be wider than the button.
TEST_F(HighScoreWindowViewTest, TheSerbianSendCaptionFitsItsButton) {
    useLanguage(lang::Serbian);
    openForEntry();
    const QPushButton *send = view->sendButton();
    EXPECT_EQ(send->text(), "Poslajite vas najbolji rezultat na web sajt Mirbeka");
    EXPECT_LE(QFontMetrics(send->font()).horizontalAdvance(send->text()), send->width());
    EXPECT_EQ(view->closeButton()->text(), "Zatvori");
}

// The picture is rendered at the view's density and compared in device pixels. Logical points are
// scaled by the ratio, so at 1.5, point (4, 6) is compared at pixel (6, 9).
TEST_F(HighScoreWindowViewTest, TheBackgroundPictureCoversTheWholeWindowBehindRowsAndButtons) {
    openForEntry();
    const qreal ratio = view->devicePixelRatioF();
    const QImage shot = view->grab().toImage();
    StripRenderer renderer;
    const QImage background = renderer.strip(core->background, ratio).toImage();
    ASSERT_FALSE(background.isNull());
    // Wherever no control stands, the window shows its picture, from the top
    // edge down to the bottom edge, between the buttons and below them too.
    QList<QRect> controls;
    for (const Panel *panel : core->panels())
        controls << panel->geometry;
    for (const QWidget *child : view->findChildren<QWidget *>())
        if (child->isVisible())
            controls << child->geometry();
    int compared = 0;
    // Every third pixel in each direction is sampled, and any point within 1 pixel of a panel or a
    // visible child is skipped. The final check asks that more than a third of the roughly
    // width×height/9 samples showed background.
    for (int y = 0; y < view->height(); y += 3) {
        for (int x = 0; x < view->width(); x += 3) {
            const QPoint at(x, y);
            if (std::any_of(controls.begin(), controls.end(),
                            [at](const QRect &control) { return control.adjusted(-1, -1, 1, 1).contains(at); }))
                continue;
            const QPoint pixel = (QPointF(at) * ratio).toPoint();
            ASSERT_EQ(shot.pixelColor(pixel).name(), background.pixelColor(pixel).name()) << x << ", " << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, view->width() * view->height() / 9 / 3) << "most of the window is background";
}

// Also run on screens of 1.5 and 2 times the density (the build registers it so).
class HighScoreWindowViewAtEveryScale : public HighScoreWindowViewTest {};

// The widest case is a name of kNameLength 'W' characters and the largest int score, both in the
// fourth row. The test checks that their painted ink, found by captionInk, stays inside each label
// at the label's alignment.
TEST_F(HighScoreWindowViewAtEveryScale, TheLongestNameAndTheHighestScoreFitTheirRowsUncut) {
    game.hallEntryMode = 0;
    core = openWindow();
    view = std::make_unique<HighScoreWindowView>(*core, clock, &owner);
    view->show();
    const qreal ratio = view->devicePixelRatioF();
    const QString longest(HighScoreWindow::kNameLength, QLatin1Char('W'));
    for (auto [label, text] :
         {std::pair{&core->nameLabels[3], longest}, std::pair{&core->scoreLabels[3], QString("2147483647")},
          std::pair{&core->nameLabels[0], QString("Jelena")}}) {
        SCOPED_TRACE(testing::Message() << text.toStdString() << " at scale " << ratio);
        const CaptionInk painted = captionInk(
            *view, [label](const QString &caption) { label->caption = caption; }, text);
        expectUncut(painted.ink, label->geometry, ratio, label->textAlignment());
    }
}

// The window is built for language 1 with a reply outcome of 5 and place 1, and without an owner.
// The Serbian captions and the three-line message below follow from these values.
TEST(ResultWindowViewTest, ShowsTheMessageOnItsLines) {
    WebState state;
    state.replyOutcome = 5;
    state.replyPlace = 1;
    QtTranslation translation;
    translation.setLanguage(1);
    ResultWindow info(1, state);
    info.open();
    ResultWindowView view(info, nullptr);
    EXPECT_EQ(view.windowTitle(), "   Info");
    EXPECT_EQ(view.closeButton()->text(), "Zatvori");
    EXPECT_EQ(view.label()->text(),
              "Cestitiamo !!!\nOsvojili ste 1. mesto na listi 100 najboljih rezultata.\nTi si NAJBOLJI !!!!!");
    EXPECT_TRUE(view.label()->wordWrap());
}

} // namespace
