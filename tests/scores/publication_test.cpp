// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/reply_reading.h"
#include "scores_fixture.h"

namespace {

// One second in milliseconds for the fake clock.
constexpr int kSecond = 1000;
// A handled reply that places the score seventh, used by several tests.
const QString kPlaced7 = QStringLiteral("sve u redu###OK7");

class PublicationTest : public ScoresFixture {
protected:
    // Each test starts with the same table and an open high score window. TearDown destroys the
    // window before the fixture's fakes.
    void SetUp() override {
        ScoresFixture::SetUp();
        setTable({900, 800, 700, 600, 500, 400, 300, 200});
        w = openWindow();
    }
    void TearDown() override {
        w.reset();
        ScoresFixture::TearDown();
    }
    Publication &publication() { return w->publication; }
    WebState &state() { return hall.webState(); }

    std::unique_ptr<HighScoreWindow> w;
};

// The request is sent at 0 s and answered at 3 s. The reply is read 2500 ms after it arrived, at
// 5.5 s.
TEST_F(PublicationTest, TheReplyIsReadTwoAndAHalfSecondsAfterItCame) {
    w->sendClicked();
    EXPECT_TRUE(publication().sending);
    EXPECT_TRUE(publication().giveUpTimer->enabled());
    EXPECT_EQ(w->sendButton.caption, "Connecting to scores.example.org");
    EXPECT_EQ(w->sendButton.captionEffect, caption_effect::Pulse);
    ASSERT_EQ(web.requests.size(), 1u);
    // The query carries rank 0's name and score from the fixture table, plus the language.
    EXPECT_EQ(web.requests[0].address, "http://scores.example.org:8080/getscore.asp?v=10000&n=n0&s=900&g=1000&l=eng");

    clock.advance(3 * kSecond);
    answer(0, kPlaced7 + QStringLiteral("#obavestenjeeng# Hi#krajobavestenjeeng#"));
    EXPECT_EQ(w->replyBox.text, kPlaced7 + QStringLiteral("#obavestenjeeng# Hi#krajobavestenjeeng#"));
    EXPECT_TRUE(publication().readTimer->enabled());
    // 2499 ms after the answer nothing has been read yet. The last millisecond fires readTimer.
    clock.advance(2499);
    EXPECT_TRUE(results.empty());
    clock.advance(1);
    EXPECT_EQ(results, std::vector<QString>{"Congratulation !!!\r\nYou get 7. place on 100 High Scores list. Hi"});
    EXPECT_FALSE(web.requests[0].cancelled) << "a request that ended is left alone";
    EXPECT_EQ(state().replyOutcome, reply_outcome::Placed);
    EXPECT_EQ(state().replyPlace, 7);
    // The notice keeps its leading blank and is appended after the congratulation.
    EXPECT_EQ(state().noticeEnglish, " Hi");
    EXPECT_FALSE(publication().sending);
    EXPECT_FALSE(publication().giveUpTimer->enabled());
    EXPECT_FALSE(publication().readTimer->enabled());
    EXPECT_EQ(w->sendButton.caption, "Send your Highscore to Zandrel Redid website");
    EXPECT_EQ(w->sendButton.captionEffect, caption_effect::None);
    // The one-second ticks at 1 to 5 s were counted before the read at 5.5 s, and a successful
    // read does not reset the count.
    EXPECT_EQ(state().timeoutTicks, 5) << "the ticks waited stay counted";
}

TEST_F(PublicationTest, SerbianSendsSrpAndConnectsInSerbian) {
    // In Serbian mode the language goes out as srp, and an empty rank 0 name is sent as Anonymous.
    form->useLanguage(lang::Serbian);
    form->hallNames[0].clear();
    w->sendClicked();
    EXPECT_EQ(w->sendButton.caption, "Uspostavljanje veze sa scores.example.org");
    EXPECT_TRUE(web.requests.at(0).address.endsWith(QStringLiteral("&n=Anonymous&s=900&g=1000&l=srp")));
    answer(0, QStringLiteral("sve u redu###vec je na listi"));
    clock.advance(2500);
    EXPECT_EQ(results, std::vector<QString>{"Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi."});
    EXPECT_EQ(w->sendButton.caption, "Poslajite vas najbolji rezultat na web sajt Mirbeka");
}

// A click while sending makes no second request. It only moves the focus to FocusHolder.
TEST_F(PublicationTest, ASecondSendWhileSendingDoesNothing) {
    w->sendClicked();
    w->sendClicked();
    EXPECT_EQ(web.requests.size(), 1u);
    EXPECT_EQ(w->focus, HighScoreWindow::Focus::FocusHolder);
}

// Ticks 1 to 60 only count. The 61st gives up: it resets the count to 0, cancels the request, and
// any later reply to that request is never shown.
TEST_F(PublicationTest, GivesUpAtTheSixtyFirstTickAndIgnoresALateReply) {
    w->sendClicked();
    clock.advance(60 * kSecond);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(state().timeoutTicks, 60);
    clock.advance(kSecond);
    EXPECT_EQ(results, std::vector<QString>{"An error occurred in communicating with the host computer."});
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
    EXPECT_EQ(state().timeoutTicks, 0);
    EXPECT_FALSE(publication().sending);
    EXPECT_FALSE(publication().giveUpTimer->enabled());
    EXPECT_TRUE(web.requests[0].cancelled) << "the request is ended with the give-up";

    answer(0, kPlaced7);
    clock.advance(10 * kSecond);
    EXPECT_EQ(results.size(), 1u) << "read no more";
    EXPECT_TRUE(w->replyBox.text.isEmpty());
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
}

// Starting at 59, one second brings the count to 60. The reply would be read 2.5 s later, but the
// give-up at the next tick comes first, so only one result appears.
TEST_F(PublicationTest, AGiveUpWhileTheReplyWaitsToBeReadShowsOneResult) {
    state().timeoutTicks = 59;
    w->sendClicked();
    clock.advance(kSecond);
    answer(0, kPlaced7);
    clock.advance(10 * kSecond);
    ASSERT_EQ(results.size(), 1u);
}

// The first publication is answered at 10 s and read at 12.5 s, so 12 ticks are counted. The
// second publication inherits them: 48 more seconds reach 60, and the next second is the 61st.
TEST_F(PublicationTest, TheNextPublicationGetsOnlyTheTicksLeft) {
    w->sendClicked();
    clock.advance(10 * kSecond);
    answer(0, kPlaced7);
    clock.advance(2500);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(state().timeoutTicks, 12);

    w->sendClicked();
    clock.advance(48 * kSecond);
    EXPECT_EQ(results.size(), 1u);
    clock.advance(kSecond);
    EXPECT_EQ(results.size(), 2u) << "the 61st tick overall";
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
}

// At 60 ticks, one second gives up the first request. A late answer to request 0 is ignored while
// request 1 is pending, and only request 1's reply is read. OK101 is past place 100, so the
// outcome is NotInTheList.
TEST_F(PublicationTest, AReplyForAnEarlierRequestIsNotRead) {
    state().timeoutTicks = 60;
    w->sendClicked();
    clock.advance(kSecond); // gives up
    ASSERT_EQ(results.size(), 1u);
    w->sendClicked();
    ASSERT_EQ(web.requests.size(), 2u);
    answer(0, kPlaced7);
    clock.advance(3 * kSecond);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(w->replyBox.text.isEmpty());
    answer(1, QStringLiteral("sve u redu###OK101"));
    clock.advance(2500);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotInTheList);
}

TEST_F(PublicationTest, AFailedRequestShowsItsError) {
    w->sendClicked();
    // The second argument is the error code that the result shows as "Err: 1".
    fail(0, 1, WebClient::Failure::Refused);
    clock.advance(2500);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NoConnection);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "An error occurred in communicating with the host computer.\r\n\r\n"
                          "Check internet connection!\r\n\r\n\r\nErr: 1\r\nThe server refused the connection.");

    // The next publication starts with no error left over. A reply carrying only the info marker
    // gives an empty result text.
    w->sendClicked();
    answer(1, QStringLiteral("sve u redu###info"));
    clock.advance(2500);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NoticeOnly);
    EXPECT_TRUE(state().errorCode.isEmpty()) << "an error is not carried into the next publication";
    EXPECT_EQ(results.back(), "");
}

// Closing and destroying the window cancels the request, so no result appears even 70 s later.
TEST_F(PublicationTest, ClosingTheWindowEndsTheRequest) {
    w->sendClicked();
    w->close();
    w.reset();
    EXPECT_TRUE(web.requests[0].cancelled);
    answer(0, kPlaced7);
    clock.advance(70 * kSecond);
    EXPECT_TRUE(results.empty());
}

} // namespace
