// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 in the test's own process, on a free port. It
// records the request line of each request and answers the way it was told.
class LoopbackServer : public QObject {
    Q_OBJECT
public:
    enum class Behaviour {
        Answer,      // the status (200 unless told), the headers and the body
        Garbage,     // bytes that are no HTTP at all
        CloseAtOnce, // the connection is closed as soon as it is taken
        Silent,      // reads the request and never answers
    };

    explicit LoopbackServer(Behaviour behaviour = Behaviour::Answer, QByteArray body = {});

    // What Answer sends: the status ("404 Not Found"), and header lines, each
    // ended by CR LF.
    void respondWith(QByteArray status, QByteArray headers = {});
    // The next request is sent on to `location`; the ones after it are answered.
    void redirectOnceTo(const QString &location);

    QString base() const;
    quint16 port() const { return server_.serverPort(); }
    const QList<QByteArray> &requestLines() const { return requestLines_; }
    // Connections taken and not yet closed by either side.
    int openConnections() const { return openConnections_; }
    // Ends every connection still open, and closes every later one at once.
    void hangUp();

private:
    void take(QTcpSocket *socket);

    Behaviour behaviour_;
    QByteArray body_;
    QByteArray status_ = "200 OK";
    QByteArray headers_;
    QByteArray redirect_;
    int openConnections_ = 0;
    QTcpServer server_;
    QList<QByteArray> requestLines_;
};
