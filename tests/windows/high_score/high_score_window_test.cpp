// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/scores_fixture.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// The fixture builds on ScoresFixture and refills the hall before each test with eight descending
// scores. The name checks expect setTable to name the rows n0 to n7.
class HighScoreWindowTest : public ScoresFixture {
protected:
    void SetUp() override {
        ScoresFixture::SetUp();
        setTable({900, 800, 700, 600, 500, 400, 300, 200});
    }
    // Entry mode 1 opens the window to take the score of the game just ended (game id 55), rather
    // than only showing the hall.
    std::unique_ptr<HighScoreWindow> openForEntry(int32_t score) {
        form->score = score;
        form->gameId = 55;
        form->hallEntryMode = 1;
        return openWindow();
    }
};

TEST_F(HighScoreWindowTest, LaysOutEightRowsAndTwoButtonsEndingAtOneEdge) {
    const auto w = openWindow();
    EXPECT_EQ(w->caption, "  High Scores");
    EXPECT_EQ(w->sendButton.caption, "Send your Highscore to Zandrel Redid website");
    EXPECT_EQ(w->closeButton.caption, "Close");
    for (int r = 0; r < kHallRanks; ++r) {
        SCOPED_TRACE(r);
        // Rows are 40 px apart: row r's picture starts at y 10 + 40r, and its labels 13 px lower
        // at 23 + 40r.
        EXPECT_EQ(w->rankPictures[r].geometry, QRect(10, 10 + 40 * r, 40, 40));
        EXPECT_TRUE(w->rankPictures[r].visible);
        EXPECT_TRUE(w->rankPictures[r].animated);
        EXPECT_EQ(w->rankPictures[r].picture.name, QStringLiteral("ImageX_%1").arg(r));
        EXPECT_EQ(w->nameLabels[r].geometry, QRect(65, 23 + 40 * r, 197, 19));
        EXPECT_EQ(w->scoreLabels[r].geometry, QRect(267, 23 + 40 * r, 66, 19));
        EXPECT_EQ(w->nameLabels[r].caption, QStringLiteral("n%1").arg(r));
    }
    EXPECT_EQ(w->rankPictures[0].frames(), 6);
    EXPECT_EQ(w->rankPictures[2].frames(), 3);
    EXPECT_EQ(w->rankPictures[7].frames(), 4);
    EXPECT_EQ(w->scoreLabels[0].caption, "900");
    // The last row's picture ends at y 329 (290 + 40 − 1), and the send button starts at 350 below
    // it.
    EXPECT_EQ(w->sendButton.geometry.top(), 350);
    EXPECT_EQ(w->sendButton.geometry.center().x(), w->clientSize.width() / 2);
    EXPECT_EQ(w->closeButton.geometry.top(), 386);
    // Both buttons end at the same right edge, while the send button alone is centred on the
    // client width.
    EXPECT_EQ(w->closeButton.geometry.right(), w->sendButton.geometry.right());
    EXPECT_EQ(w->clientSize, QSize(343, 422));
    EXPECT_FALSE(w->nameBox.visible);
    EXPECT_FALSE(w->replyBox.visible);
}

TEST_F(HighScoreWindowTest, SerbianCaptions) {
    form->useLanguage(lang::Serbian);
    const auto w = openWindow();
    EXPECT_EQ(w->caption, "  Najbolji Rezultati");
    EXPECT_EQ(w->sendButton.caption, "Poslajite vas najbolji rezultat na web sajt Mirbeka");
    EXPECT_EQ(w->closeButton.caption, "Zatvori");
}

TEST_F(HighScoreWindowTest, ANewResultOpensTheNameBoxOverItsRow) {
    // 650 falls between 700 (rank 2) and 600 (rank 3), so it takes rank 3 and the rows below it
    // shift down one.
    const auto w = openForEntry(650);
    EXPECT_EQ(w->newRank, 3);
    EXPECT_EQ(form->hallScores[3], 650) << "shared at once, still without a name";
    EXPECT_EQ(form->hallNames[3], "");
    EXPECT_EQ(form->hallNames[4], "n3");
    EXPECT_TRUE(w->nameBox.visible);
    // The name box sits on row 3's label line, at y 23 + 40 × 3 = 143, and is 4 px narrower than
    // the label.
    EXPECT_EQ(w->nameBox.geometry, QRect(65, 143, 193, 19));
    EXPECT_EQ(w->nameBox.text, "");
    EXPECT_EQ(w->focus, HighScoreWindow::Focus::NameBox);
    EXPECT_EQ(w->nameLabels[3].caption, "");
    EXPECT_EQ(w->scoreLabels[3].caption, "650");
    EXPECT_EQ(w->nameLabels[4].caption, "n3");
    // Rank 7 now holds what was rank 6, so the old last name has been dropped.
    EXPECT_EQ(w->nameLabels[7].caption, "n6") << "the old rank 7 is gone";
}

TEST_F(HighScoreWindowTest, ClosingWritesTheTypedNameBack) {
    const auto w = openForEntry(950);
    // Of the 28 characters typed, only the first 24 are kept when the window closes.
    w->nameEdited(QStringLiteral("0123456789012345678901234567")); // the box takes 24
    w->close();
    EXPECT_EQ(form->hallNames[0], "012345678901234567890123");
    EXPECT_EQ(form->hallNames[1], "n0");
}

// The box holds 24 UTF-16 units; a character that would straddle the limit
// is left out whole. What is sent is then exactly what the hall keeps, and
// it survives the UTF-8 of the settings file.
TEST_F(HighScoreWindowTest, ANameIsCutBetweenWholeCharactersSoWhatIsSentIsWhatIsKept) {
    // These are runs of a of lengths 21, 22 and 23, so one more character crosses the 24-unit
    // limit by a known amount.
    const QString a21(21, QLatin1Char('a')), a22(22, QLatin1Char('a')), a23(23, QLatin1Char('a'));
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {a23 + QString::fromUtf8("\U0001F600"), a23}, // an emoji whose second half passes the limit
        {a22 + QString::fromUtf8("\U0001F600"), a22 + QString::fromUtf8("\U0001F600")}, // it just fits
        {a21 + QString::fromUtf8("\U0001F1F7\U0001F1F8"), a21}, // a flag is one character of four units
        {a23 + QString::fromUtf8("e\u0301"), a23},              // a letter with its accent
        {a23 + QStringLiteral("bc"), a23 + QStringLiteral("b")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The table is reset for each case, because the previous case put 950 at rank 0.
        setTable({900, 800, 700, 600, 500, 400, 300, 200});
        const auto w = openForEntry(950);
        w->nameEdited(c.typed);
        w->sendClicked();
        EXPECT_EQ(form->hallNames[0], c.kept);
        // The name sent is read back from the last request's n parameter, fully decoded, and must
        // equal the name the hall keeps.
        const QUrlQuery query(QUrl(web.requests.back().address));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded), c.kept);
        // A round trip through UTF-8 leaves the name unchanged, so no half of a surrogate pair
        // remains.
        EXPECT_EQ(QString::fromUtf8(form->hallNames[0].toUtf8()), form->hallNames[0]);
        w->close();
    }
}

TEST_F(HighScoreWindowTest, AnEmptyNameStaysEmpty) {
    const auto w = openForEntry(250);
    // 250 beats only the last score of 200, so it takes rank 7.
    EXPECT_EQ(w->newRank, 7);
    w->close();
    EXPECT_EQ(form->hallNames[7], "");
    EXPECT_EQ(form->hallScores[7], 250);
    EXPECT_EQ(form->hallNames[6], "n6") << "only the last row changed";
}

TEST_F(HighScoreWindowTest, SendCommitsTheNameFirstAndPublishesIt) {
    const auto w = openForEntry(950);
    w->nameEdited(QStringLiteral("Best"));
    w->sendClicked();
    // Send first commits the name: focus moves to the focus holder, the box is hidden and the
    // label takes the name. Only then is the request made.
    EXPECT_EQ(w->focus, HighScoreWindow::Focus::FocusHolder);
    EXPECT_FALSE(w->nameBox.visible);
    EXPECT_EQ(w->nameLabels[0].caption, "Best");
    EXPECT_EQ(form->hallNames[0], "Best");
    ASSERT_EQ(web.requests.size(), 1u);
    // The request carries the name, score, game id and language as the n, s, g and l parameters.
    EXPECT_TRUE(web.requests[0].address.contains(QStringLiteral("&n=Best&s=950&g=55&l=eng")))
        << web.requests[0].address.toStdString();
    w->close();
    EXPECT_EQ(form->hallNames[0], "Best") << "the hidden box still holds the name";
}

TEST_F(HighScoreWindowTest, OpenedFromTheMenuItNeverWrites) {
    form->hallEntryMode = 0;
    const auto w = openWindow();
    const HallTable before = HallTable::of(*form);
    w->sendClicked();
    ASSERT_EQ(web.requests.size(), 1u);
    // From the menu, Send publishes the rank 0 row as it stands.
    EXPECT_TRUE(web.requests[0].address.contains(QStringLiteral("&n=n0&s=900&g=1000&l=eng")));
    w->close();
    EXPECT_EQ(HallTable::of(*form), before);
}

// The web list takes no empty result, so Send waits for one at rank 0.
TEST_F(HighScoreWindowTest, SendIsOfferedOnlyWithAResultToSend) {
    const struct {
        const char *name;
        int16_t entryMode;
        int32_t score; // of the game just ended, for an entry
        bool offered;
    } cases[] = {
        {"an empty hall from the menu", 0, 0, false},
        {"an empty hall taking a result", 1, 950, true},
        {"an empty hall taking an empty result", 1, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // An all-zero hall leaves the rank 0 score empty unless a new result comes in.
        setTable({0, 0, 0, 0, 0, 0, 0, 0});
        form->score = c.score;
        form->hallEntryMode = c.entryMode;
        const auto w = openWindow();
        EXPECT_EQ(w->sendButton.enabled, c.offered);
        // sendClicked is called directly even when the button is disabled, so the window itself
        // must refuse to send.
        w->sendClicked();
        EXPECT_EQ(web.requests.size(), c.offered ? 1u : 0u);
        w->close();
        // The fake web keeps its requests across the cases, so they are cleared before the next
        // one.
        web.requests.clear();
    }
}

TEST_F(HighScoreWindowTest, TheReplyBoxKeysWorkOnlyInDevelopmentMode) {
    const auto w = openWindow();
    // Outside development mode the show key does nothing.
    w->keyReleased(HighScoreWindow::kKeyShowReply);
    EXPECT_FALSE(w->replyBox.visible);
    development.on = true;
    // A key other than the two reply keys leaves the box hidden.
    w->keyReleased('A');
    EXPECT_FALSE(w->replyBox.visible);
    w->keyReleased(HighScoreWindow::kKeyShowReply);
    EXPECT_TRUE(w->replyBox.visible);
    w->keyReleased(HighScoreWindow::kKeyHideReply);
    EXPECT_FALSE(w->replyBox.visible);
}

// While the address is the placeholder, Send asks for it first and goes on
// only once one is given.
TEST_F(HighScoreWindowTest, SendAsksForTheScoreListAddressWhileItIsThePlaceholder) {
    // With the settings key removed, the score-list address is the placeholder.
    settings.values.remove("Settings/WebSite");
    const auto w = openWindow();
    w->sendClicked();
    EXPECT_EQ(host.windows.back(), Host::Window::ScoreListAddress);
    EXPECT_TRUE(web.requests.empty()) << "no request to the placeholder";
    // Nothing is marked as being sent while the address is still missing.
    EXPECT_FALSE(w->publication.sending);

    // The modal hook stores an address while the address window is open, as a user entering one
    // would, so the second click can proceed.
    host.onShowModal = [this](Host::Window) { settings.values.insert("Settings/WebSite", "https://club.example.net"); };
    w->sendClicked();
    ASSERT_EQ(web.requests.size(), 1u);
    EXPECT_TRUE(web.requests[0].address.startsWith(QStringLiteral("https://club.example.net/")))
        << web.requests[0].address.toStdString();
    w->close();
}

} // namespace
