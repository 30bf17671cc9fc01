// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "http_exchange.h"

#include <QEventLoop>
#include <QTimer>

HttpConnection::HttpConnection(QString host, quint16 port, QObject *parent, QHostAddress from)
    : QObject(parent), host_(std::move(host)), port_(port), from_(std::move(from)) {
    // A request made before the connection was up waits in pendingRequest_ and goes out here.
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        socket_.write(pendingRequest_);
        pendingRequest_.clear();
    });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] {
        buffer_ += socket_.readAll();
        parse();
    });
    // On close, the last bytes are parsed: a reply with no Content-Length ends here; if done_ is
    // still set, the exchange failed.
    connect(&socket_, &QTcpSocket::disconnected, this, [this] {
        if (socket_.isOpen())
            buffer_ += socket_.readAll();
        parse();
        if (done_)
            finish(false);
    });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A remote close is left to the disconnected handler, which may still complete a reply.
        if (error != QAbstractSocket::RemoteHostClosedError && done_)
            finish(false);
    });
}

// Cuts the socket's signals to this object, so closing the socket during destruction runs none of
// the handlers.
HttpConnection::~HttpConnection() { socket_.disconnect(this); }

void HttpConnection::get(const QByteArray &target, Done done) {
    sendRaw("GET " + target + " HTTP/1.1\r\nHost: " + host_.toLatin1() + ':' + QByteArray::number(port_) +
                "\r\nUser-Agent: zandrel-test\r\n\r\n",
            std::move(done));
}

// Each call starts a fresh exchange; a connected socket sends at once, otherwise the bytes wait
// for the connected signal.
void HttpConnection::sendRaw(const QByteArray &bytes, Done done) {
    done_ = std::move(done);
    response_ = {};
    buffer_.clear();
    closeAfter_ = false;
    if (socket_.state() == QAbstractSocket::ConnectedState) {
        socket_.write(bytes);
        return;
    }
    pendingRequest_ = bytes;
    if (socket_.state() == QAbstractSocket::UnconnectedState) {
        if (!from_.isNull())
            socket_.bind(from_);
        socket_.connectToHost(host_, port_);
    }
}

void HttpConnection::parse() {
    if (!done_)
        return;
    const qsizetype headerEnd = buffer_.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    const QList<QByteArray> lines = buffer_.left(headerEnd).split('\n');
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    // From "HTTP/1.1 200 OK" the second word gives 200; fewer words give 0.
    response_.status = statusLine.size() >= 2 ? statusLine[1].toInt() : 0;
    response_.headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            response_.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    closeAfter_ = response_.headers.value("connection").toLower() == "close";
    bool hasLength = false;
    const qsizetype length = response_.headers.value("content-length").toLongLong(&hasLength);
    const QByteArray body = buffer_.mid(headerEnd + 4);
    // With Content-Length, bytes past the length are dropped; without it, the body is whatever
    // came before the peer closed.
    if (hasLength) {
        if (body.size() < length)
            return;
        response_.body = body.left(length);
    } else if (socket_.state() == QAbstractSocket::ConnectedState) {
        return; // the body ends with the connection
    } else {
        response_.body = body;
    }
    finish(true);
}

void HttpConnection::finish(bool ok) {
    response_.ok = ok;
    // done_ is emptied before the callback runs, so a callback that sends the next request here
    // sets a fresh one.
    Done done = std::move(done_);
    done_ = nullptr;
    buffer_.clear();
    // A failure or a "Connection: close" reply drops the socket; otherwise it stays open for the
    // next request.
    if (closeAfter_ || !ok)
        socket_.abort();
    done(response_);
}

namespace {

// Runs one exchange on a new loopback connection inside a local event loop that ends at the reply
// or after limitMs, when the default-built Response is returned.
HttpConnection::Response exchange(quint16 port, int limitMs,
                                  const std::function<void(HttpConnection &, HttpConnection::Done)> &start) {
    HttpConnection connection(QStringLiteral("127.0.0.1"), port);
    HttpConnection::Response result;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool finished = false;
    start(connection, [&](const HttpConnection::Response &response) {
        result = response;
        finished = true;
        loop.quit();
    });
    // If the callback already ran within start, the loop is skipped, since its quit came too
    // early.
    if (!finished) {
        limit.start(limitMs);
        loop.exec();
    }
    return result;
}

} // namespace

HttpConnection::Response httpGet(quint16 port, const QByteArray &target, int limitMs) {
    return exchange(port, limitMs, [&](HttpConnection &c, HttpConnection::Done done) { c.get(target, done); });
}

HttpConnection::Response httpRaw(quint16 port, const QByteArray &bytes, int limitMs) {
    return exchange(port, limitMs, [&](HttpConnection &c, HttpConnection::Done done) { c.sendRaw(bytes, done); });
}
