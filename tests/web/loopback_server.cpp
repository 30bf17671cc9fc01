// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loopback_server.h"

#include <QTcpSocket>

#include <utility>

// Port 0 lets the system pick a free port on the loopback address; port() and base() read the
// chosen port back from server_.
LoopbackServer::LoopbackServer(Behaviour behaviour, QByteArray body) : behaviour_(behaviour), body_(std::move(body)) {
    server_.listen(QHostAddress::LocalHost, 0);
    // One newConnection signal can stand for several queued connections, so the handler drains
    // nextPendingConnection() until it returns null and passes each socket to take().
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_.nextPendingConnection())
            take(socket);
    });
}

void LoopbackServer::respondWith(QByteArray status, QByteArray headers) {
    status_ = std::move(status);
    headers_ = std::move(headers);
}

void LoopbackServer::redirectOnceTo(const QString &location) { redirect_ = location.toUtf8(); }

QString LoopbackServer::base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

void LoopbackServer::hangUp() {
    // A client may try a closed request again: it finds the door shut too.
    behaviour_ = Behaviour::CloseAtOnce;
    // Sockets handed out by nextPendingConnection() are children of the QTcpServer, so
    // findChildren on server_ reaches every taken socket that has not yet been deleted.
    for (QTcpSocket *socket : server_.findChildren<QTcpSocket *>())
        socket->close();
}

void LoopbackServer::take(QTcpSocket *socket) {
    // The count goes up here and down on disconnected. For CloseAtOnce, close() on a connected
    // socket emits disconnected, so the count falls straight back.
    ++openConnections_;
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::disconnected, this, [this] { --openConnections_; });
    if (behaviour_ == Behaviour::CloseAtOnce) {
        socket->close();
        return;
    }
    // Each connection gets its own buffer, because one request can arrive over several readyRead
    // calls. The buffer is freed when its socket is destroyed.
    auto *received = new QByteArray;
    connect(socket, &QObject::destroyed, socket, [received] { delete received; });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        received->append(socket->readAll());
        // Nothing is answered until the blank line that ends the headers arrives. Only the first
        // line is recorded, and any request body is never read.
        if (!received->contains("\r\n\r\n"))
            return;
        requestLines_.append(received->left(received->indexOf("\r\n")));
        received->clear();
        switch (behaviour_) {
        case Behaviour::Answer:
            if (!redirect_.isEmpty()) {
                // std::exchange empties redirect_, so only this one request gets the 302 and later
                // requests fall through to the normal answer.
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + std::exchange(redirect_, {}) +
                              "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
                break;
            }
            // Content-Length is computed from body_, so a 16-byte body sends "Content-Length: 16".
            // After the write, disconnectFromHost waits for the pending bytes before it closes.
            socket->write("HTTP/1.1 " + status_ + "\r\n" + headers_ +
                          "Content-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                          QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
            socket->disconnectFromHost();
            break;
        case Behaviour::Garbage:
            static const char garbage[] = "\x01\x02\xff garbage, no status line\r\n\r\n\x7f";
            // Subtracting one from sizeof keeps the array's terminating NUL off the wire.
            socket->write(garbage, sizeof garbage - 1);
            socket->disconnectFromHost();
            break;
        // These behaviours write nothing, so the connection stays open until the client closes it
        // or hangUp() runs.
        case Behaviour::Silent:
        case Behaviour::CloseAtOnce:
            break;
        }
    });
}
