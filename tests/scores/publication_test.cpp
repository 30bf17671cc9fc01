// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/reply_reading.h"
#include "scores_fixture.h"

namespace {

constexpr int kSecond = 1000;
const QString kPlaced7 = QStringLiteral("sve u redu###OK7");

class PublicationTest : public ScoresFixture {
protected:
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

    std::unique_ptr<frmHighScore> w;
};

TEST_F(PublicationTest, TheReplyIsReadTwoAndAHalfSecondsAfterItCame) {
    w->cmdSend_Click();
    EXPECT_TRUE(publication().sending);
    EXPECT_TRUE(publication().Timer1->enabled());
    EXPECT_EQ(w->cmdSend.caption, "Connecting to scores.example.org");
    EXPECT_EQ(w->cmdSend.captionEffect, caption_effect::Pulse);
    ASSERT_EQ(web.requests.size(), 1u);
    EXPECT_EQ(web.requests[0].address, "http://scores.example.org:8080/getscore.asp?v=10000&n=n0&s=900&g=1000&l=eng");

    clock.advance(3 * kSecond);
    answer(0, kPlaced7 + QStringLiteral("#obavestenjeeng# Hi#krajobavestenjeeng#"));
    EXPECT_EQ(w->Text2.text, kPlaced7 + QStringLiteral("#obavestenjeeng# Hi#krajobavestenjeeng#"));
    EXPECT_TRUE(publication().Timer2->enabled());
    clock.advance(2499);
    EXPECT_TRUE(results.empty());
    clock.advance(1);
    EXPECT_EQ(results, std::vector<QString>{"Congratulation !!!\r\nYou get 7. place on 100 High Scores list. Hi"});
    EXPECT_FALSE(web.requests[0].cancelled) << "a request that ended is left alone";
    EXPECT_EQ(state().replyOutcome, reply_outcome::Placed);
    EXPECT_EQ(state().replyPlace, 7);
    EXPECT_EQ(state().noticeEnglish, " Hi");
    EXPECT_FALSE(publication().sending);
    EXPECT_FALSE(publication().Timer1->enabled());
    EXPECT_FALSE(publication().Timer2->enabled());
    EXPECT_EQ(w->cmdSend.caption, "Send your Highscore to Zandrel Redid website");
    EXPECT_EQ(w->cmdSend.captionEffect, caption_effect::None);
    EXPECT_EQ(state().timeoutTicks, 5) << "the ticks waited stay counted";
}

TEST_F(PublicationTest, SerbianSendsSrpAndConnectsInSerbian) {
    form->useLanguage(lang::Serbian);
    form->hofName[0].clear();
    w->cmdSend_Click();
    EXPECT_EQ(w->cmdSend.caption, "Uspostavljanje veze sa scores.example.org");
    EXPECT_TRUE(web.requests.at(0).address.endsWith(QStringLiteral("&n=Anonymous&s=900&g=1000&l=srp")));
    answer(0, QStringLiteral("sve u redu###vec je na listi"));
    clock.advance(2500);
    EXPECT_EQ(results, std::vector<QString>{"Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi."});
    EXPECT_EQ(w->cmdSend.caption, "Poslajite vas najbolji rezultat na web sajt Mirbeka");
}

TEST_F(PublicationTest, ASecondSendWhileSendingDoesNothing) {
    w->cmdSend_Click();
    w->cmdSend_Click();
    EXPECT_EQ(web.requests.size(), 1u);
    EXPECT_EQ(w->focus, frmHighScore::Focus::Command1);
}

TEST_F(PublicationTest, GivesUpAtTheSixtyFirstTickAndIgnoresALateReply) {
    w->cmdSend_Click();
    clock.advance(60 * kSecond);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(state().timeoutTicks, 60);
    clock.advance(kSecond);
    EXPECT_EQ(results, std::vector<QString>{"An error occurred in communicating with the host computer."});
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
    EXPECT_EQ(state().timeoutTicks, 0);
    EXPECT_FALSE(publication().sending);
    EXPECT_FALSE(publication().Timer1->enabled());
    EXPECT_TRUE(web.requests[0].cancelled) << "the request is ended with the give-up";

    answer(0, kPlaced7);
    clock.advance(10 * kSecond);
    EXPECT_EQ(results.size(), 1u) << "read no more";
    EXPECT_TRUE(w->Text2.text.isEmpty());
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
}

TEST_F(PublicationTest, AGiveUpWhileTheReplyWaitsToBeReadShowsOneResult) {
    state().timeoutTicks = 59;
    w->cmdSend_Click();
    clock.advance(kSecond);
    answer(0, kPlaced7);
    clock.advance(10 * kSecond);
    ASSERT_EQ(results.size(), 1u);
}

TEST_F(PublicationTest, TheNextPublicationGetsOnlyTheTicksLeft) {
    w->cmdSend_Click();
    clock.advance(10 * kSecond);
    answer(0, kPlaced7);
    clock.advance(2500);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(state().timeoutTicks, 12);

    w->cmdSend_Click();
    clock.advance(48 * kSecond);
    EXPECT_EQ(results.size(), 1u);
    clock.advance(kSecond);
    EXPECT_EQ(results.size(), 2u) << "the 61st tick overall";
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotHandled);
}

TEST_F(PublicationTest, AReplyForAnEarlierRequestIsNotRead) {
    state().timeoutTicks = 60;
    w->cmdSend_Click();
    clock.advance(kSecond); // gives up
    ASSERT_EQ(results.size(), 1u);
    w->cmdSend_Click();
    ASSERT_EQ(web.requests.size(), 2u);
    answer(0, kPlaced7);
    clock.advance(3 * kSecond);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(w->Text2.text.isEmpty());
    answer(1, QStringLiteral("sve u redu###OK101"));
    clock.advance(2500);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NotInTheList);
}

TEST_F(PublicationTest, AFailedRequestShowsItsError) {
    w->cmdSend_Click();
    fail(0, 1, WebClient::Failure::Refused);
    clock.advance(2500);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NoConnection);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "An error occurred in communicating with the host computer.\r\n\r\n"
                          "Check internet connection!\r\n\r\n\r\nErr: 1\r\nThe server refused the connection.");

    w->cmdSend_Click();
    answer(1, QStringLiteral("sve u redu###info"));
    clock.advance(2500);
    EXPECT_EQ(state().replyOutcome, reply_outcome::NoticeOnly);
    EXPECT_TRUE(state().errorCode.isEmpty()) << "an error is not carried into the next publication";
    EXPECT_EQ(results.back(), "");
}

TEST_F(PublicationTest, ClosingTheWindowEndsTheRequest) {
    w->cmdSend_Click();
    w->Form_Unload();
    w.reset();
    EXPECT_TRUE(web.requests[0].cancelled);
    answer(0, kPlaced7);
    clock.advance(70 * kSecond);
    EXPECT_TRUE(results.empty());
}

} // namespace
