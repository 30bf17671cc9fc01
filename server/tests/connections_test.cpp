// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the server treats connections: deadlines, the cap, keep-alive and
// pipelining, framing, over raw sockets that say exactly what a test needs.
#include "backend_fixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

// How long a test waits for the server to do something it should do at
// once, or after a deadline of a fraction of a second.
constexpr int PatienceMs = 10000;

// One connection read by hand: what came, and whether the server closed it.
class RawConnection {
public:
    // from: the local address to connect from (any of 127.0.0.0/8), so that
    // a test can be clients of several addresses; any address when null.
    explicit RawConnection(quint16 port, const QHostAddress &from = {}) {
        if (!from.isNull()) {
            EXPECT_TRUE(socket_.bind(from));
        }
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        EXPECT_TRUE(socket_.waitForConnected(PatienceMs));
    }

    void send(const QByteArray &bytes) {
        socket_.write(bytes);
        EXPECT_TRUE(socket_.waitForBytesWritten(PatienceMs));
    }

    // Reads until the server closes the connection or the patience runs out;
    // true when it closed.
    bool readUntilClosed() {
        QElapsedTimer waited;
        waited.start();
        while (socket_.state() == QAbstractSocket::ConnectedState && waited.elapsed() < PatienceMs) {
            if (socket_.waitForReadyRead(int(PatienceMs - waited.elapsed())))
                received_ += socket_.readAll();
        }
        received_ += socket_.readAll();
        return socket_.state() != QAbstractSocket::ConnectedState;
    }

    // Reads until `count` whole responses are in, leaving the connection open.
    void readResponses(int count) {
        QElapsedTimer waited;
        waited.start();
        while (responses().size() < count && waited.elapsed() < PatienceMs &&
               socket_.waitForReadyRead(int(PatienceMs - waited.elapsed())))
            received_ += socket_.readAll();
    }

    bool open() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    // The status line and the headers of the first response alone, as a
    // response to HEAD comes.
    HttpConnection::Response head() const {
        HttpConnection::Response response;
        const qsizetype headerEnd = received_.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return response;
        readHeader(received_.left(headerEnd), response);
        response.ok = true;
        return response;
    }

    // The responses received so far, in order.
    QList<HttpConnection::Response> responses() const {
        QList<HttpConnection::Response> parsed;
        qsizetype at = 0;
        for (;;) {
            const qsizetype headerEnd = received_.indexOf("\r\n\r\n", at);
            if (headerEnd < 0)
                return parsed;
            HttpConnection::Response response;
            readHeader(received_.mid(at, headerEnd - at), response);
            const qsizetype length = response.headers.value("content-length").toLongLong();
            if (received_.size() < headerEnd + 4 + length)
                return parsed;
            response.body = received_.mid(headerEnd + 4, length);
            response.ok = true;
            parsed << response;
            at = headerEnd + 4 + length;
        }
    }

    const QByteArray &received() const { return received_; }

private:
    static void readHeader(const QByteArray &header, HttpConnection::Response &response) {
        const QList<QByteArray> lines = header.split('\n');
        response.status = lines.first().split(' ').value(1).toInt();
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            response.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        }
    }

    QTcpSocket socket_;
    QByteArray received_;
};

QByteArray request(const QByteArray &target, const QByteArray &extraHeaders = {}) {
    return "GET " + target + " HTTP/1.1\r\nHost: scores\r\n" + extraHeaders + "\r\n";
}

class Connections : public BackendTest {
protected:
    // Deadlines of a fraction of a second; the others far off, so that
    // whatever closes a connection early shows which one did.
    ServerSettings quick() const {
        ServerSettings settings = defaults();
        settings.idleTimeout = 60s;
        settings.headerTimeout = 60s;
        settings.bodyTimeout = 60s;
        return settings;
    }
};

struct DeadlineCase {
    const char *label;
    std::chrono::milliseconds ServerSettings::*deadline;
    QByteArray sent; // before the connection falls silent
    int replies;     // that come before the close
};

TEST_P(Connections, ASilentOrTricklingConnectionIsClosedAtItsDeadline) {
    const DeadlineCase cases[] = {
        {"idle before any request", &ServerSettings::idleTimeout, {}, 0},
        {"silent from its opening", &ServerSettings::headerTimeout, {}, 0},
        {"idle after a kept-open reply", &ServerSettings::idleTimeout, request("/"), 1},
        {"header never finished", &ServerSettings::headerTimeout, "GET / HTTP/1.1\r\nHost: sc", 0},
        {"body never finished", &ServerSettings::bodyTimeout,
         "POST / HTTP/1.1\r\nHost: scores\r\nContent-Length: 100\r\n\r\nonly a little", 0},
    };
    for (const DeadlineCase &c : cases) {
        ServerSettings settings = quick();
        settings.*c.deadline = 200ms;
        startServer(settings);
        RawConnection connection(server_->port());
        if (!c.sent.isEmpty())
            connection.send(c.sent);
        EXPECT_TRUE(connection.readUntilClosed()) << c.label;
        EXPECT_EQ(connection.responses().size(), c.replies) << c.label;
    }
}

struct CloseCase {
    const char *label;
    QByteArray request;
    QByteArray statusLine;
};

TEST_P(Connections, HttpOnePointZeroAndConnectionCloseGetTheirClose) {
    startServer(quick());
    const CloseCase cases[] = {
        {"HTTP/1.0", "GET / HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK"},
        {"Connection: close", request("/", "Connection: close\r\n"), "HTTP/1.1 200 OK"},
        {"close among other tokens", request("/", "Connection: foo, Close\r\n"), "HTTP/1.1 200 OK"},
    };
    for (const CloseCase &c : cases) {
        RawConnection connection(server_->port());
        connection.send(c.request);
        // With every idle deadline a minute away, only the request's own
        // wish can close the connection this soon.
        EXPECT_TRUE(connection.readUntilClosed()) << c.label;
        EXPECT_TRUE(connection.received().startsWith(c.statusLine)) << c.label;
        ASSERT_EQ(connection.responses().size(), 1) << c.label;
        EXPECT_TRUE(connection.responses().first().body.contains("zandrel/highscores.asp")) << c.label;
    }

    // HTTP/1.0 that asks to keep the connection is served on it again.
    RawConnection kept(server_->port());
    kept.send("GET /favicon.svg HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    kept.readResponses(1);
    ASSERT_EQ(kept.responses().size(), 1);
    EXPECT_EQ(kept.responses().first().headers.value("connection").toLower(), "keep-alive");
    EXPECT_TRUE(kept.open());
    kept.send("GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(kept.readUntilClosed());
    EXPECT_EQ(kept.responses().size(), 2);
}

TEST_P(Connections, SixtyPipelinedRequestsAreAllAnsweredInOrder) {
    // Together well over the request size cap, each far below it.
    const QByteArray filler = "X-Filler: " + QByteArray(100, 'f') + "\r\n";
    QByteArray pipeline;
    for (int i = 1; i <= 60; ++i) {
        if (i % 3 == 0) {
            pipeline += request("/zandrel/highscores.asp", filler);
        } else {
            pipeline += request("/getscore.asp?v=20007&n=p" + QByteArray::number(i) + "&s=" + QByteArray::number(i) +
                                    "&g=" + QByteArray::number(i) + "&l=eng",
                                filler);
        }
    }
    pipeline += request("/", "Connection: close\r\n");
    ASSERT_GT(pipeline.size(), 8192);

    RawConnection connection(server_->port());
    connection.send(pipeline);
    EXPECT_TRUE(connection.readUntilClosed());
    const QList<HttpConnection::Response> responses = connection.responses();
    ASSERT_EQ(responses.size(), 61);
    for (int i = 1; i <= 60; ++i) {
        const HttpConnection::Response &response = responses[i - 1];
        EXPECT_EQ(response.status, 200) << i;
        if (i % 3 == 0)
            EXPECT_TRUE(response.body.contains("<table")) << i;
        else
            EXPECT_EQ(response.body, "sve u redu###OK1") << i; // each a new best
    }
    EXPECT_TRUE(responses.last().body.contains("zandrel/highscores.asp"));
    EXPECT_EQ(log_.filter(QStringLiteral(" 413 ")).size(), 0);
    EXPECT_EQ(stored()->best(100)->size(), 40);
}

TEST_P(Connections, ConnectionsOverTheCapAreTurnedAwayWhileTheOthersAreServed) {
    ServerSettings settings = quick();
    settings.maximumConnections = 3;
    startServer(settings);

    std::vector<std::unique_ptr<RawConnection>> served;
    for (int i = 0; i < 3; ++i) {
        served.push_back(std::make_unique<RawConnection>(server_->port()));
        served.back()->send(request("/favicon.svg"));
        served.back()->readResponses(1);
        ASSERT_EQ(served.back()->responses().size(), 1) << i;
    }

    RawConnection refused(server_->port());
    refused.send(request("/"));
    EXPECT_TRUE(refused.readUntilClosed());
    ASSERT_EQ(refused.responses().size(), 1);
    EXPECT_EQ(refused.responses().first().status, 503);
    EXPECT_EQ(refused.responses().first().headers.value("connection"), "close");
    EXPECT_EQ(refused.responses().first().body, "sve u redu###greska");
    EXPECT_EQ(log_.filter(QStringLiteral(" 503 refused")).size(), 1);

    for (const std::unique_ptr<RawConnection> &connection : served) {
        connection->send(request("/getscore.asp?v=1&n=a&s=5&g=9&l=eng"));
        connection->readResponses(2);
        ASSERT_EQ(connection->responses().size(), 2);
        EXPECT_TRUE(connection->responses().last().body.startsWith("sve u redu###"));
    }
}

TEST_P(Connections, OneAddressCannotTakeEveryPlaceUnlessItIsTheTrustedProxy) {
    const QHostAddress crowd(QStringLiteral("127.0.0.2"));
    const QHostAddress other(QStringLiteral("127.0.0.3"));
    ServerSettings settings = quick();
    settings.maximumConnections = 6;
    settings.maximumConnectionsPerAddress = 3;
    startServer(settings);

    // One address opens as many connections as the server takes in all and
    // says nothing on them: it gets its share, and no more.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < settings.maximumConnections; ++i)
        silent.push_back(std::make_unique<RawConnection>(server_->port(), crowd));
    for (int i = settings.maximumConnectionsPerAddress; i < settings.maximumConnections; ++i) {
        RawConnection &refused = *silent[std::size_t(i)];
        EXPECT_TRUE(refused.readUntilClosed()) << i;
        ASSERT_EQ(refused.responses().size(), 1) << i;
        EXPECT_EQ(refused.responses().first().status, 503) << i;
        EXPECT_EQ(refused.responses().first().body, "sve u redu###greska") << i;
    }
    EXPECT_EQ(log_.filter(QStringLiteral("127.0.0.2 - - 503 refused: 3 connections open from this address")).size(), 3);

    // Another address is served meanwhile, on as many connections as its own share.
    std::vector<std::unique_ptr<RawConnection>> served;
    for (int i = 0; i < settings.maximumConnectionsPerAddress; ++i) {
        served.push_back(std::make_unique<RawConnection>(server_->port(), other));
        served.back()->send(request("/favicon.svg"));
        served.back()->readResponses(1);
        ASSERT_EQ(served.back()->responses().size(), 1) << i;
        EXPECT_EQ(served.back()->responses().first().status, 200) << i;
    }
    silent.clear();
    served.clear();

    // Behind a reverse proxy every client comes from its address: it has the
    // whole server.
    settings.trustedProxy = crowd;
    startServer(settings);
    std::vector<std::unique_ptr<RawConnection>> proxied;
    for (int i = 0; i < settings.maximumConnections; ++i) {
        proxied.push_back(std::make_unique<RawConnection>(server_->port(), crowd));
        proxied.back()->send(request("/favicon.svg"));
        proxied.back()->readResponses(1);
        ASSERT_EQ(proxied.back()->responses().size(), 1) << i;
        EXPECT_EQ(proxied.back()->responses().first().status, 200) << i;
    }
}

TEST_P(Connections, HeadIsAnsweredAsGetWithoutTheBody) {
    startServer(quick());
    for (const QByteArray target : {"/", "/zandrel/highscores.asp", "/mirbek/highscores.asp", "/title-eng.svg",
                                    "/nowhere", "/getscore.asp?v=1"}) {
        RawConnection got(server_->port());
        got.send(request(target, "Connection: close\r\n"));
        EXPECT_TRUE(got.readUntilClosed()) << target.constData();
        ASSERT_EQ(got.responses().size(), 1) << target.constData();
        const HttpConnection::Response full = got.responses().first();

        RawConnection headed(server_->port());
        headed.send("HEAD " + target + " HTTP/1.1\r\nHost: scores\r\nConnection: close\r\n\r\n");
        EXPECT_TRUE(headed.readUntilClosed()) << target.constData();
        // The header, and nothing after it.
        EXPECT_EQ(headed.received().indexOf("\r\n\r\n") + 4, headed.received().size()) << target.constData();
        const HttpConnection::Response head = headed.head();
        ASSERT_TRUE(head.ok) << target.constData();
        EXPECT_EQ(head.status, full.status) << target.constData();
        EXPECT_EQ(head.headers.value("content-length"), QByteArray::number(full.body.size())) << target.constData();
        for (const QByteArray header : {"content-type", "cache-control", "content-security-policy"})
            EXPECT_EQ(head.headers.value(header), full.headers.value(header))
                << target.constData() << " " << header.constData();
    }
    EXPECT_EQ(log_.filter(QStringLiteral(" HEAD / 200 ")).size(), 1);

    // On a kept-open connection the next reply follows the header at once.
    RawConnection kept(server_->port());
    kept.send("HEAD / HTTP/1.1\r\nHost: scores\r\n\r\n" + request("/favicon.svg", "Connection: close\r\n"));
    EXPECT_TRUE(kept.readUntilClosed());
    const QByteArray afterHead = kept.received().mid(kept.received().indexOf("\r\n\r\n") + 4);
    EXPECT_TRUE(afterHead.startsWith("HTTP/1.1 200 OK\r\n")) << afterHead.left(200).toStdString();
    EXPECT_TRUE(afterHead.contains("image/svg+xml"));
}

struct FramingCase {
    const char *label;
    QByteArray request;
    int status;
};

TEST_P(Connections, AmbiguousFramingAndOtherMethodsAreRefused) {
    startServer(quick());
    const FramingCase cases[] = {
        {"conflicting lengths", "GET / HTTP/1.1\r\nHost: s\r\nContent-Length: 3\r\nContent-Length: 5\r\n\r\nabcde",
         400},
        {"the same length twice", "GET / HTTP/1.1\r\nHost: s\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\nabc",
         400},
        {"a list of lengths", "GET / HTTP/1.1\r\nHost: s\r\nContent-Length: 3, 3\r\n\r\nabc", 400},
        {"a length that is no number", "GET / HTTP/1.1\r\nHost: s\r\nContent-Length: three\r\n\r\n", 400},
        {"length and chunks", "GET / HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n",
         400},
        {"no HTTP at all", "HELLO THERE\r\n\r\n", 400},
        {"OPTIONS", "OPTIONS * HTTP/1.1\r\nHost: s\r\nConnection: close\r\n\r\n", 405},
        {"POST", "POST / HTTP/1.1\r\nHost: s\r\nContent-Length: 2\r\nConnection: close\r\n\r\nab", 405},
        // No body is taken, so none is read in chunks.
        {"a body in chunks", "POST / HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n\r\n",
         411},
        {"an empty body in chunks", "GET / HTTP/1.1\r\nHost: s\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n",
         411},
    };
    for (const FramingCase &c : cases) {
        RawConnection connection(server_->port());
        connection.send(c.request);
        EXPECT_TRUE(connection.readUntilClosed()) << c.label;
        ASSERT_EQ(connection.responses().size(), 1) << c.label << ": " << connection.received().toStdString();
        const HttpConnection::Response response = connection.responses().first();
        EXPECT_EQ(response.status, c.status) << c.label;
        if (c.status == 405)
            EXPECT_EQ(response.headers.value("allow"), "GET, HEAD") << c.label;
        else
            EXPECT_EQ(response.headers.value("connection"), "close") << c.label;
    }
    // One line each, and nothing of it stored.
    EXPECT_EQ(log_.size(), std::size(cases));
    EXPECT_EQ(log_.filter(QStringLiteral(" 400 refused: ")).size(), 6);
    EXPECT_EQ(log_.filter(QStringLiteral(" 411 refused: a body in chunks")).size(), 2);
    EXPECT_EQ(get("/").status, 200);
}

TEST_P(Connections, AWebSocketUpgradeGetsOneOrdinaryReply) {
    RawConnection connection(server_->port());
    connection.send(request("/", "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n") +
                    request("/favicon.svg", "Connection: close\r\n"));
    EXPECT_TRUE(connection.readUntilClosed());
    const QList<HttpConnection::Response> responses = connection.responses();
    ASSERT_EQ(responses.size(), 2) << connection.received().toStdString();
    EXPECT_EQ(responses[0].status, 200);
    EXPECT_TRUE(responses[0].body.contains("zandrel/highscores.asp"));
    EXPECT_EQ(responses[1].headers.value("content-type"), "image/svg+xml");
    ASSERT_EQ(log_.size(), 2);
    EXPECT_TRUE(log_[0].contains(QStringLiteral(" GET / 200 ")));
}

TEST_P(Connections, ALockedTableHoldsUpNeitherTheHomePageNorTheListPages) {
    // Long enough that a submission still waits for the lock when the home
    // page has been served.
    startServer(quick(), 5s);
    // Held as a long maintenance job of the operator's might.
    std::optional<TableLock> lock;
    lock.emplace(databaseAddress_, QStringLiteral("DELETE FROM scores"));
    ASSERT_TRUE(lock->held());

    HttpConnection waiting(QStringLiteral("127.0.0.1"), server_->port());
    std::optional<HttpConnection::Response> submitted;
    QEventLoop untilSubmitted;
    waiting.get("/getscore.asp?v=1&n=w&s=5&g=1&l=eng", [&](const HttpConnection::Response &r) {
        submitted = r;
        untilSubmitted.quit();
    });

    const HttpConnection::Response home = get("/");
    EXPECT_EQ(home.status, 200);
    EXPECT_FALSE(submitted) << "the home page waited for the database";

    // The list page comes while the lock is still held: from the kept list,
    // or once its own database call gives up.
    const HttpConnection::Response page = get("/zandrel/highscores.asp");
    ASSERT_TRUE(page.ok);
    EXPECT_TRUE(page.status == 200 || page.status == 503) << page.status;

    lock.reset();
    if (!submitted) {
        QTimer::singleShot(PatienceMs, &untilSubmitted, &QEventLoop::quit);
        untilSubmitted.exec();
    }
    ASSERT_TRUE(submitted);
    EXPECT_TRUE(submitted->ok);
}

INSTANTIATE_TEST_SUITE_P(SQLite, Connections, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Connections, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
