// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pure pieces: reading a submission, the replies, the addresses and the limit.
#include "client_address.h"
#include "connection_counts.h"
#include "database_address.h"
#include "rate_limiter.h"
#include "reply_text.h"
#include "request_framing.h"
#include "server_options.h"
#include "submission.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(SubmissionParsing, SplitsBeforeDecoding) {
    const std::optional<Submission> s = parseSubmission("v=20007&n=a%26b%3Dc%23d&s=12&g=-5&l=srp&extra=ignored");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, QStringLiteral("a&b=c#d"));
    EXPECT_EQ(s->score, 12);
    EXPECT_EQ(s->game, -5);
    EXPECT_EQ(s->version, 20007);
    EXPECT_EQ(s->language, QStringLiteral("srp"));
}

TEST(SubmissionParsing, NameLengthCountsCharactersNotBytes) {
    const QByteArray chicken = "%F0%9F%90%94"; // one character outside the basic plane
    EXPECT_TRUE(parseSubmission("v=1&s=1&g=1&l=eng&n=" + chicken.repeated(24)));
    EXPECT_FALSE(parseSubmission("v=1&s=1&g=1&l=eng&n=" + chicken.repeated(25)));
    EXPECT_TRUE(parseSubmission("v=1&s=1&g=1&l=eng&n=" + QByteArray("%C5%BD").repeated(24)));
    EXPECT_TRUE(parseSubmission("v=1&s=1&g=1&l=eng&n=" + QByteArray(24, 'a')));
    EXPECT_FALSE(parseSubmission("v=1&s=1&g=1&l=eng&n=" + QByteArray(25, 'a')));
}

TEST(SubmissionParsing, ANameKeepsEveryCharacterSent) {
    const struct {
        QByteArray encoded;
        QString name;
    } cases[] = {
        {"%EF%BB%BFPera", QStringLiteral("\uFEFFPera")},
        {"%EF%BB%BF%EF%BB%BFPera", QStringLiteral("\uFEFF\uFEFFPera")},
        {"Pera%EF%BB%BF", QStringLiteral("Pera\uFEFF")},
        {"%EF%BB%BF", QStringLiteral("\uFEFF")},
    };
    for (const auto &c : cases) {
        const std::optional<Submission> s = parseSubmission("v=1&s=1&g=1&l=eng&n=" + c.encoded);
        ASSERT_TRUE(s) << c.encoded.toStdString();
        EXPECT_EQ(s->name, c.name) << c.encoded.toStdString();
    }
}

TEST(SubmissionParsing, AKeyWithoutValueIsAnEmptyValue) {
    const std::optional<Submission> s = parseSubmission("v=1&n&s=1&g=1&l=eng");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, QStringLiteral("Anonymous"));
    EXPECT_FALSE(parseSubmission("v&n=a&s=1&g=1&l=eng"));
}

TEST(ReplyText, MarkersAndNotices) {
    EXPECT_EQ(placeReply(7, {}), QStringLiteral("sve u redu###OK7"));
    EXPECT_EQ(errorReply({QStringLiteral("e"), QString()}),
              QStringLiteral("sve u redu###greska#obavestenjeeng#\ne#krajobavestenjeeng#"));
    // A notice that already opens with a line break gets no second one.
    EXPECT_EQ(errorReply({QString(), QStringLiteral("\nv")}),
              QStringLiteral("sve u redu###greska#obavestenjesrpski#\nv#krajobavestenjesrpski#"));
    EXPECT_EQ(alreadyListedReply({}), QStringLiteral("sve u redu###vec je na listi"));
}

TEST(ReplyText, NoticesThatWouldChangeTheVerdictAreRefused) {
    EXPECT_FALSE(noticeProblem({QStringLiteral("Plain news, #1 in town"), QStringLiteral("Vesti")}));
    EXPECT_TRUE(noticeProblem({QStringLiteral("Now ###greska"), QString()}));
    EXPECT_TRUE(noticeProblem({QString(), QStringLiteral("kraj #krajobavestenjesrpski# ovde")}));
    EXPECT_TRUE(noticeProblem({QStringLiteral("x #obavestenjesrpski# y"), QString()}));
}

TEST(ReplyText, ANoticeMayNotEndWithTheBeginningOfAMarker) {
    // The end marker put after such a notice completes the marker it begins,
    // and the game would cut the notice short or find the other notice in it.
    const struct {
        Notices notices;
        bool refused;
    } cases[] = {
        {{QStringLiteral("news #krajobavestenjeeng"), QString()}, true},
        {{QStringLiteral("news #krajobavestenjee"), QString()}, false},
        {{QStringLiteral("see #obavestenjesrpski"), QStringLiteral("vesti")}, true},
        {{QStringLiteral("see #obavestenjeeng"), QString()}, true},
        {{QString(), QStringLiteral("vesti #krajobavestenjesrpski")}, true},
        {{QString(), QStringLiteral("vesti #krajobavestenjeeng")}, true},
        {{QString(), QStringLiteral("vesti #obavestenjesrpski")}, true},
        {{QStringLiteral("ends in #"), QStringLiteral("kraj ##")}, false},
        {{QStringLiteral("#krajobav"), QStringLiteral("#obavestenje")}, false},
    };
    for (const auto &c : cases) {
        const std::string shown = (c.notices.english + QLatin1Char('|') + c.notices.serbian).toStdString();
        EXPECT_EQ(noticeProblem(c.notices).has_value(), c.refused) << shown;
    }
}

TEST(DatabaseAddressParsing, SQLiteAndPostgreSQL) {
    QString problem;
    const std::optional<DatabaseAddress> lite =
        parseDatabaseAddress(QStringLiteral("sqlite:/var/lib/z/scores.db"), &problem);
    ASSERT_TRUE(lite);
    EXPECT_EQ(lite->kind, DatabaseAddress::Kind::SQLite);
    EXPECT_EQ(lite->path, QStringLiteral("/var/lib/z/scores.db"));

    const std::optional<DatabaseAddress> pg =
        parseDatabaseAddress(QStringLiteral("postgresql://zan@db.example.org:6543/scores?sslmode=require"), &problem);
    ASSERT_TRUE(pg);
    EXPECT_EQ(pg->kind, DatabaseAddress::Kind::PostgreSQL);
    EXPECT_EQ(pg->host, QStringLiteral("db.example.org"));
    EXPECT_EQ(pg->port, 6543);
    EXPECT_EQ(pg->user, QStringLiteral("zan"));
    EXPECT_EQ(pg->database, QStringLiteral("scores"));
    EXPECT_EQ(pg->connectOptions, QStringLiteral("connect_timeout=3;sslmode=require"));

    const std::optional<DatabaseAddress> socket =
        parseDatabaseAddress(QStringLiteral("postgresql://zan@localhost/scores?host=/run/postgresql"), &problem);
    ASSERT_TRUE(socket);
    EXPECT_EQ(socket->host, QStringLiteral("/run/postgresql"));
    EXPECT_EQ(socket->port, 5432);
}

TEST(DatabaseAddressParsing, UnusableAddressesAreExplained) {
    for (const char *text :
         {"scores.db", "sqlite:", "postgresql://host", "postgresql://u@host/", "postgresql://u@host/db?options=-c%20x",
          "postgresql://u@host/db?sslmode=a;b=c", "postgresql://u@host/db?host=relative", "mysql://u@h/db"}) {
        QString problem;
        EXPECT_FALSE(parseDatabaseAddress(QString::fromLatin1(text), &problem)) << text;
        EXPECT_FALSE(problem.isEmpty()) << text;
    }
}

TEST(DatabaseAddressParsing, APasswordIsRefusedWithTheWaysToGiveIt) {
    for (const char *text : {"postgresql://zan:s%40cret@db.example.org/scores", "postgres://zan:x@localhost:5432/db"}) {
        const ServerOptions options = parseServerOptions({"z", "--database", QString::fromLatin1(text)});
        EXPECT_EQ(options.action, ServerOptions::Action::Fail) << text;
        EXPECT_TRUE(options.message.contains(QStringLiteral("PGPASSWORD"))) << options.message.toStdString();
        EXPECT_TRUE(options.message.contains(QStringLiteral("~/.pgpass"))) << options.message.toStdString();
        EXPECT_FALSE(options.message.contains(QStringLiteral("cret"))) << options.message.toStdString();
    }
}

TEST(RateLimit, SlidingMinutePerAddress) {
    using namespace std::chrono_literals;
    RateLimiter limiter(2);
    EXPECT_TRUE(limiter.allow(QStringLiteral("a"), 0ms));
    EXPECT_TRUE(limiter.allow(QStringLiteral("a"), 10s));
    EXPECT_FALSE(limiter.allow(QStringLiteral("a"), 20s));
    EXPECT_TRUE(limiter.allow(QStringLiteral("b"), 20s));
    // Refusals count: at 61 s the attempts of 10 s and 20 s are within the minute.
    EXPECT_FALSE(limiter.allow(QStringLiteral("a"), 61s));
    EXPECT_TRUE(limiter.allow(QStringLiteral("a"), 122s));
    // Quiet addresses are forgotten.
    EXPECT_TRUE(limiter.allow(QStringLiteral("c"), 300s));
    EXPECT_EQ(limiter.trackedAddresses(), 1);
    RateLimiter unlimited(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(unlimited.allow(QStringLiteral("a"), 0ms));
}

TEST(ClientAddressOf, ForwardedForOnlyFromTheTrustedProxy) {
    const QHostAddress proxy(QStringLiteral("127.0.0.1"));
    const QHostAddress stranger(QStringLiteral("203.0.113.9"));
    EXPECT_EQ(clientAddress(stranger, "198.51.100.1", proxy), QStringLiteral("203.0.113.9"));
    EXPECT_EQ(clientAddress(proxy, "10.0.0.1, 198.51.100.1", proxy), QStringLiteral("198.51.100.1"));
    EXPECT_EQ(clientAddress(proxy, "rubbish", proxy), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(clientAddress(proxy, "198.51.100.1", std::nullopt), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(clientAddress(QHostAddress(QStringLiteral("::ffff:192.0.2.4")), {}, std::nullopt),
              QStringLiteral("192.0.2.4"));
}

TEST(ClientAddressOf, AZoneIsNoPartOfTheAddress) {
    const QHostAddress proxy(QStringLiteral("127.0.0.1"));
    const struct {
        QByteArray forwardedFor;
        QString client;
    } cases[] = {
        {"fe80::1%eth0", QStringLiteral("fe80::1")},
        // Blanks and control characters in the zone would break the log line.
        {"fe80::1%eGET th0", QStringLiteral("fe80::1")},
        {"fe80::1%e\x01\x7f", QStringLiteral("fe80::1")},
        {"fe80::1%\xff", QStringLiteral("fe80::1")},
        {"198.51.100.1, 2001:db8::7%a\tb", QStringLiteral("2001:db8::7")},
        {"::ffff:192.0.2.4%x y", QStringLiteral("192.0.2.4")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clientAddress(proxy, c.forwardedFor, proxy), c.client) << c.forwardedFor.toStdString();
    // The peer's own zone, the interface it came in on, goes too.
    EXPECT_EQ(clientAddress(QHostAddress(QStringLiteral("fe80::9%lo")), {}, std::nullopt), QStringLiteral("fe80::9"));
}

TEST(RequestFramingOf, ABodyInChunksIsRefusedOnItsHeader) {
    const struct {
        const char *header;
        bool inChunks;
    } cases[] = {
        {"POST / HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: chunked\r\n\r\n", true},
        {"GET / HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: gzip, chunked\r\n\r\n", true},
        {"POST / HTTP/1.1\r\nHost: s\r\nContent-Length: 2\r\n\r\n", false},
        {"GET / HTTP/1.1\r\nHost: s\r\n\r\n", false},
        {"GET / HTTP/1.0\r\n\r\n", false},
    };
    for (const auto &c : cases) {
        HttpRequestParser parser;
        RequestFraming::limit(parser, 8192);
        boost::beast::error_code error;
        parser.put(boost::asio::buffer(c.header, std::strlen(c.header)), error);
        ASSERT_FALSE(error) << c.header;
        ASSERT_TRUE(parser.is_header_done()) << c.header;
        EXPECT_EQ(RequestFraming::bodyInChunks(parser), c.inChunks) << c.header;
    }
}

TEST(ConnectionCountsOf, EachAddressHasItsShareAndTheTrustedProxyNone) {
    using boost::asio::ip::make_address;
    const auto client = make_address("198.51.100.1");
    const auto proxy = make_address("192.0.2.9");
    const auto counts = std::make_shared<ConnectionCounts>(ConnectionCounts::Caps{4, 2, proxy});
    QString refusal;
    std::shared_ptr<void> first = counts->admit(client, &refusal);
    ASSERT_TRUE(first);
    // The same client on a dual-stack socket.
    const std::shared_ptr<void> second = counts->admit(make_address("::ffff:198.51.100.1"), &refusal);
    ASSERT_TRUE(second);
    EXPECT_FALSE(counts->admit(client, &refusal));
    EXPECT_EQ(refusal, QStringLiteral("2 connections open from this address"));
    // A closed connection gives its place back.
    first.reset();
    const std::shared_ptr<void> third = counts->admit(client, &refusal);
    EXPECT_TRUE(third);
    const std::shared_ptr<void> proxied[] = {counts->admit(proxy, &refusal), counts->admit(proxy, &refusal)};
    EXPECT_TRUE(proxied[0] && proxied[1]);
    EXPECT_FALSE(counts->admit(make_address("2001:db8::1"), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("4 connections open"));
}

TEST(CommandLine, OptionsAndTheirMistakes) {
    const ServerOptions ok =
        parseServerOptions({"zandrel-scores", "--listen", "[::1]:0", "--database", "sqlite:x.db", "--limit", "0",
                            "--notice-srp", "Zdravo", "--max-connections", "40", "--max-connections-per-address", "7",
                            "--idle-timeout", "5", "--header-timeout", "3", "--network-threads", "3"});
    ASSERT_EQ(ok.action, ServerOptions::Action::Run) << ok.message.toStdString();
    EXPECT_EQ(ok.settings.address, QHostAddress(QStringLiteral("::1")));
    EXPECT_EQ(ok.settings.port, 0);
    EXPECT_EQ(ok.settings.submissionsPerMinute, 0);
    EXPECT_EQ(ok.settings.notices.serbian, QStringLiteral("Zdravo"));
    EXPECT_EQ(ok.settings.maximumConnections, 40);
    EXPECT_EQ(ok.settings.maximumConnectionsPerAddress, 7);
    EXPECT_EQ(ok.settings.idleTimeout, std::chrono::seconds(5));
    EXPECT_EQ(ok.settings.headerTimeout, std::chrono::seconds(3));
    EXPECT_EQ(ok.settings.networkThreads, 3);

    const ServerOptions defaults = parseServerOptions({"zandrel-scores"});
    ASSERT_EQ(defaults.action, ServerOptions::Action::Run);
    EXPECT_EQ(defaults.settings.port, 8080);
    EXPECT_EQ(defaults.settings.submissionsPerMinute, 10);
    EXPECT_EQ(defaults.settings.maximumConnections, 512);
    EXPECT_EQ(defaults.settings.maximumConnectionsPerAddress, 32);
    EXPECT_EQ(defaults.settings.idleTimeout, std::chrono::seconds(30));
    EXPECT_EQ(defaults.settings.headerTimeout, std::chrono::seconds(10));
    EXPECT_EQ(defaults.settings.networkThreads, 2);
    EXPECT_EQ(defaults.database.path, QStringLiteral("scores.db"));

    for (const QStringList &bad :
         {QStringList{"z", "--listen", "8080"}, QStringList{"z", "--listen", "host:80"},
          QStringList{"z", "--limit", "-1"}, QStringList{"z", "--limit", "ten"},
          QStringList{"z", "--max-request-bytes", "10"}, QStringList{"z", "--database", "x"},
          QStringList{"z", "--notice-eng", "a###OK1"}, QStringList{"z", "--bogus"},
          QStringList{"z", "--trusted-proxy", "proxy.local"}, QStringList{"z", "stray"},
          QStringList{"z", "--max-connections", "0"}, QStringList{"z", "--idle-timeout", "0"},
          QStringList{"z", "--max-connections-per-address", "0"}, QStringList{"z", "--header-timeout", "0"},
          QStringList{"z", "--network-threads", "many"}}) {
        const ServerOptions options = parseServerOptions(bad);
        EXPECT_EQ(options.action, ServerOptions::Action::Fail) << bad.join(' ').toStdString();
        EXPECT_FALSE(options.message.isEmpty());
    }
    EXPECT_EQ(parseServerOptions({"z", "--help"}).action, ServerOptions::Action::ShowHelp);
    EXPECT_EQ(parseServerOptions({"z", "--version"}).action, ServerOptions::Action::ShowVersion);
}

} // namespace
