// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpSocket>

#include <functional>

// A small HTTP/1.1 client over one kept-open connection, sending the request
// target exactly as given, byte for byte. Tests use it to say things a
// browser would tidy up first; the load benchmark to keep connections open.
class HttpConnection : public QObject {
    Q_OBJECT
public:
    struct Response {
        bool ok = false; // a whole response arrived
        int status = 0;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };
    using Done = std::function<void(const Response &)>;

    // from: the local address to connect from, so that a test can be many
    // clients (any of 127.0.0.0/8 on loopback); any address when null.
    HttpConnection(QString host, quint16 port, QObject *parent = nullptr, QHostAddress from = {});
    // A connection dropped while a request is out says nothing more.
    ~HttpConnection() override;

    // One request at a time; done runs once, with ok false when the
    // connection failed or closed before the whole response.
    void get(const QByteArray &target, Done done);
    // Any bytes at all, for requests no client would send.
    void sendRaw(const QByteArray &bytes, Done done);

private:
    void finish(bool ok);
    void parse();

    QString host_;
    quint16 port_;
    QHostAddress from_;
    QTcpSocket socket_;
    QByteArray pendingRequest_;
    QByteArray buffer_;
    Response response_;
    Done done_;
    bool closeAfter_ = false;
};

// Blocking forms for tests: run the calling thread's event loop (where the
// server under test lives too) until the response is in. A stuck exchange
// gives up after limitMs and reports ok false.
HttpConnection::Response httpGet(quint16 port, const QByteArray &target, int limitMs = 30000);
HttpConnection::Response httpRaw(quint16 port, const QByteArray &bytes, int limitMs = 30000);
