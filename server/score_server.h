// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rate_limiter.h"
#include "server_settings.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHttpServerResponder>

#include <chrono>
#include <functional>

class GuardedTcpServer;
class ScoreStore;

// The web side of the list: submissions from the game, the two list pages,
// the home page and their pictures. Runs on the thread that made it.
class ScoreServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using LogSink = std::function<void(const QString &line)>;
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    // log: one line per request; by default to stderr. clock: for the
    // submission limit; by default the steady clock.
    ScoreServer(ScoreStore &store, ServerSettings settings, LogSink log = {}, MonotonicClock clock = {},
                QObject *parent = nullptr);

    // Starts listening; false with the reason when the address is taken or
    // unusable. The port is the one asked for, or the one chosen for port 0.
    bool start(QString *problem);
    quint16 port() const { return port_; }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    struct Answer {
        QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok;
        QByteArray contentType;
        QByteArray body;
        QString outcome; // for the log
        QByteArray cacheControl = "no-store";
    };

    Answer submission(const QHttpServerRequest &request, const QString &client);
    Answer listPage(bool english);
    static Answer picture(const QString &resource);
    void send(const QHttpServerRequest &request, QTcpSocket *socket, const Answer &answer);

    ScoreStore &store_;
    ServerSettings settings_;
    LogSink log_;
    MonotonicClock clock_;
    RateLimiter limiter_;
    GuardedTcpServer *listener_ = nullptr;
    quint16 port_ = 0;
    QElapsedTimer requestTimer_;
};
