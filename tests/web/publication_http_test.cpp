// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loopback_server.h"
#include "scores/reply_reading.h"
#include "web_fixture.h"

#include <QNetworkReply>

namespace {

using namespace reply_outcome;

using PublicationHttpTest = WebFixture;

// The fixture's SetUp values for hall entry 0 appear as n=Milan, s=4321 and g=86399123, and l=eng
// is the default language.
const QByteArray kRequestLine = "GET /getscore.asp?v=10000&n=Milan&s=4321&g=86399123&l=eng HTTP/1.1";

TEST_F(PublicationHttpTest, EachReplyGivesItsOutcome) {
    struct Case {
        const char *body;
        int16_t outcome;
        int16_t place;
    };
    // Each case's outcome is traced from its body. "sve u redu###OK7" gives Placed at 7 and
    // "OK101" gives NotInTheList. A bare "OK" still gives Placed, with place 0. A body without the
    // "sve u redu" marker gives NotHandled, even when it is empty.
    const Case cases[] = {
        {"Hello from some other site", NotHandled, 0},
        {"", NotHandled, 0},
        {"sve u redu###greska", ServerError, 0},
        {"sve u redu###vec je na listi", AlreadyListed, 0},
        {"sve u redu###OK101", NotInTheList, 0},
        {"sve u redu###OK7", Placed, 7},
        {"sve u redu###OK100", Placed, 100},
        {"sve u redu###OK", Placed, 0},
        {"sve u redu", NoStatus, 0},
        {"sve u redu###info#obavestenjeeng#Maintenance tonight.#krajobavestenjeeng#", NoticeOnly, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // A fresh server per case means requestLines() holds only this case's single request.
        LoopbackServer server(LoopbackServer::Behaviour::Answer, c.body);
        pointAt(server.base());
        // Resetting replyPlace keeps a place left over from an earlier case from satisfying a case
        // that expects 0.
        webState.replyPlace = 0;
        const auto window = openWindow();
        ASSERT_TRUE(publish(*window));
        EXPECT_EQ(server.requestLines(), QList<QByteArray>{kRequestLine});
        EXPECT_EQ(webState.replyOutcome, c.outcome);
        EXPECT_EQ(webState.replyPlace, c.place);
        // The reply box always shows the raw body, whatever outcome was read from it.
        EXPECT_EQ(window->replyBox.text, QString::fromUtf8(c.body));
        EXPECT_FALSE(window->publication.sending);
    }
    // results builds up across all cases, and the last case is the notice, so its text is what the
    // final result window shows.
    EXPECT_EQ(results.back(), "Maintenance tonight.");
}

TEST_F(PublicationHttpTest, ANameWithDelimitersAndLettersBeyondAsciiArrivesAsOneValue) {
    LoopbackServer server(LoopbackServer::Behaviour::Answer, "sve u redu###OK3");
    pointAt(server.base());
    game.hallNames[0] = QStringLiteral("Ana & Đuro = #1 + s");
    useLanguage(lang::Serbian);
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    // Each delimiter is percent-encoded inside n. Space becomes %20, & becomes %26, = becomes %3D,
    // # becomes %23 and + becomes %2B. Đ becomes its two UTF-8 bytes, %C4%90. Serbian switches l
    // to srp.
    EXPECT_EQ(server.requestLines(),
              QList<QByteArray>{"GET /getscore.asp?v=10000&n=Ana%20%26%20%C4%90uro%20%3D%20%231%20%2B%20s"
                                "&s=4321&g=86399123&l=srp HTTP/1.1"});
    EXPECT_EQ(webState.replyOutcome, Placed);
    // The place 3 from the body "OK3" appears inside the Serbian congratulation.
    EXPECT_EQ(results, std::vector<QString>{"Cestitiamo !!!\r\nOsvojili ste 3. mesto na listi 100 najboljih "
                                            "rezultata."});
}

TEST_F(PublicationHttpTest, GarbageIsAnError) {
    LoopbackServer server(LoopbackServer::Behaviour::Garbage);
    pointAt(server.base());
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    // A reply that is not HTTP lands in the same outcome as a failed connection. The text after
    // "Err: " is left unchecked; only the fixed prefix is compared.
    EXPECT_EQ(webState.replyOutcome, NoConnection);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].startsWith(QStringLiteral("An error occurred in communicating with the host computer."
                                                     "\r\n\r\nCheck internet connection!\r\n\r\n\r\nErr: ")))
        << results[0].toStdString();
}

// The player sees the status and the server's reason for it, never the
// address asked for (it holds the name); a body that reads like a verdict
// does not count beside an error status.
TEST_F(PublicationHttpTest, AnHttpErrorShowsItsStatusAndReasonOnly) {
    const struct {
        const char *status;
        const char *shown;
    } cases[] = {
        {"404 Not Found", "Err: 404\r\nNot Found"},
        {"500 Internal Server Error", "Err: 500\r\nInternal Server Error"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        // The body holds a valid "OK1" verdict, but the error status set on the next line is what
        // decides the outcome.
        LoopbackServer server(LoopbackServer::Behaviour::Answer, "sve u redu###OK1");
        server.respondWith(c.status);
        pointAt(server.base());
        // results is a fixture member and keeps entries across loop iterations, so each case
        // clears it before comparing the whole list.
        results.clear();
        const auto window = openWindow();
        ASSERT_TRUE(publish(*window));
        EXPECT_EQ(webState.replyOutcome, NoConnection);
        // The shown tail is "Err: " plus the status code, CR LF, then the reason phrase. For
        // example, "404 Not Found" becomes "Err: 404\r\nNot Found".
        EXPECT_EQ(results,
                  std::vector<QString>{QStringLiteral("An error occurred in communicating with the host "
                                                      "computer.\r\n\r\nCheck internet connection!\r\n\r\n\r\n") +
                                       QLatin1String(c.shown)});
    }
}

// A redirect is followed while it stays with the site; one that leads to
// another host is refused, and that host hears nothing.
TEST_F(PublicationHttpTest, ARedirectIsFollowedOnlyWithinTheSite) {
    // This is the request target of kRequestLine, reused to build both redirect locations.
    const QByteArray path = "/getscore.asp?v=10000&n=Milan&s=4321&g=86399123&l=eng";
    {
        LoopbackServer site(LoopbackServer::Behaviour::Answer, "sve u redu###OK2");
        // This location stays on the same scheme, host and port, so the client follows it. The
        // second request is answered with "OK2", which gives place 2.
        site.redirectOnceTo(site.base() + QStringLiteral("/moved") + QString::fromLatin1(path));
        pointAt(site.base());
        const auto window = openWindow();
        ASSERT_TRUE(publish(*window));
        EXPECT_EQ(site.requestLines(), (QList<QByteArray>{kRequestLine, "GET /moved" + path + " HTTP/1.1"}));
        EXPECT_EQ(webState.replyOutcome, Placed);
        EXPECT_EQ(webState.replyPlace, 2);
    }
    LoopbackServer elsewhere(LoopbackServer::Behaviour::Answer, "sve u redu###OK1");
    LoopbackServer site(LoopbackServer::Behaviour::Answer, "sve u redu###OK2");
    site.redirectOnceTo(QStringLiteral("http://localhost:%1").arg(elsewhere.port()) + QString::fromLatin1(path));
    pointAt(site.base());
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    EXPECT_EQ(site.requestLines(), QList<QByteArray>{kRequestLine});
    EXPECT_TRUE(elsewhere.requestLines().isEmpty());
    EXPECT_EQ(webState.replyOutcome, NoConnection);
    // errorCode carries the Qt network error number for the refused redirect, formatted after
    // "Err: ".
    EXPECT_EQ(webState.errorCode, QStringLiteral("Err: %1").arg(int(QNetworkReply::InsecureRedirectError)));
}

TEST_F(PublicationHttpTest, ATenMegabyteReplyIsCutNotHeld) {
    QByteArray body = "sve u redu###OK7";
    // The body is the 16-byte verdict followed by 10 MiB of filler.
    body.append(10 * 1024 * 1024, 'x');
    LoopbackServer server(LoopbackServer::Behaviour::Answer, body);
    pointAt(server.base());
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    // Only the first kDefaultMaxBody characters are kept, and the verdict at the start is still
    // read from them.
    EXPECT_LE(window->replyBox.text.size(), QtWebClient::kDefaultMaxBody);
    EXPECT_TRUE(window->replyBox.text.startsWith(QStringLiteral("sve u redu###OK7xxx")));
    EXPECT_EQ(webState.replyOutcome, Placed);
    EXPECT_EQ(webState.replyPlace, 7);
}

TEST_F(PublicationHttpTest, AConnectionClosedAtOnceIsAnError) {
    LoopbackServer server(LoopbackServer::Behaviour::CloseAtOnce);
    pointAt(server.base());
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    EXPECT_EQ(webState.replyOutcome, NoConnection);
    EXPECT_FALSE(webState.errorCode.isEmpty());
    // Closing at once must be reported as the Closed failure, not as a timeout or a refusal.
    EXPECT_EQ(webState.failure, WebClient::Failure::Closed);
}

TEST_F(PublicationHttpTest, ARefusedConnectionIsAnError) {
    quint16 port = 0;
    {
        // The probe listens only to obtain a free port number. Leaving the block destroys it, and
        // the later request goes to a port this test no longer listens on.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    pointAt(QStringLiteral("http://127.0.0.1:%1").arg(port));
    useLanguage(lang::Serbian);
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    EXPECT_EQ(webState.replyOutcome, NoConnection);
    // The whole message is in Serbian: the fixed text, the Qt error number and the reason the
    // connection failed.
    EXPECT_EQ(results, std::vector<QString>{QStringLiteral("Greska u komunikaciji sa serverom.\r\n\r\nProverite "
                                                           "vezu sa internetom!\r\n\r\n\r\nErr: %1\r\nServer je "
                                                           "odbio vezu.")
                                                .arg(int(QNetworkReply::ConnectionRefusedError))})
        << "the game's own words, in the game's language";
}

// The web client's own limit runs on the same clock as the window's ticks, so
// a minute of silence here is a minute for both. Each give-up closes its
// connection, so sends that go unanswered leave none open.
TEST_F(PublicationHttpTest, ASilentServerIsGivenUpOnByTheWindowWhichClosesTheConnection) {
    LoopbackServer server(LoopbackServer::Behaviour::Silent);
    pointAt(server.base());
    const auto window = openWindow();
    // Three sends in a row check that each give-up leaves the window ready to send again.
    for (int send = 1; send <= 3; ++send) {
        SCOPED_TRACE(send);
        window->sendClicked();
        // Waiting until the server has recorded this send's request means the 60-second countdown
        // below starts with the request already in flight.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requestLines().size() == send; }, 20000));
        ASSERT_GE(server.openConnections(), 1);
        // At 60 000 ms no new result has appeared yet. For example, on send 2 results still holds
        // the one entry from send 1.
        clock.advance(60'000);
        EXPECT_EQ(results.size(), size_t(send - 1));
        EXPECT_EQ(web.finished, 0) << "the web client still waits";
        // The window gives up between 60 000 and 61 000 ms, before the web client does, with the
        // short error text and the outcome NotHandled.
        clock.advance(1'000);
        ASSERT_EQ(results.size(), size_t(send));
        EXPECT_EQ(results.back(), "An error occurred in communicating with the host computer.");
        EXPECT_EQ(webState.replyOutcome, NotHandled);
        EXPECT_FALSE(window->publication.sending);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 5000))
            << "the server sees the connection closed";
    }
    // A further 100 s with nothing finished shows that the three abandoned requests never report
    // back.
    clock.advance(100'000);
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(web.finished, 0) << "an abandoned request reports nothing";
}

TEST_F(PublicationHttpTest, ClosingTheWindowWhileSendingClosesTheConnection) {
    LoopbackServer server(LoopbackServer::Behaviour::Silent);
    pointAt(server.base());
    auto window = openWindow();
    window->sendClicked();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestLines().isEmpty(); }, 20000));
    // Closing and then destroying the window must cancel the request, which the server sees as a
    // dropped connection.
    window->close();
    window.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 5000));
    // With the window gone, advancing the clock must neither open a result window nor finish the
    // request.
    clock.advance(100'000);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(web.finished, 0);
}

} // namespace
