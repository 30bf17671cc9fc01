// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection_listener.h"
#include "http_session.h"
#include "rate_limiter.h"
#include "server_settings.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class StorePool;

// The web side of the list: submissions from the game, the two list pages,
// the home page and their pictures. Connections are served on threads of
// its own; the database is only ever asked through the store's workers, so
// a slow database never holds up a connection that does not need it.
class ScoreServer {
public:
    using LogSink = std::function<void(const QString &line)>;
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    // log: one line per request, from any of the server's threads, one at a
    // time; by default to stderr. clock: for the submission limit; by
    // default the steady clock. The store must outlive the server.
    ScoreServer(StorePool &store, ServerSettings settings, LogSink log = {}, MonotonicClock clock = {});
    // Waits for the answers the store still owes, then stops the threads.
    ~ScoreServer();
    ScoreServer(const ScoreServer &) = delete;
    ScoreServer &operator=(const ScoreServer &) = delete;

    // Starts listening; false with the reason when the address is taken or
    // unusable. The port is the one asked for, or the one chosen for port 0.
    bool start(QString *problem);
    quint16 port() const { return port_; }

private:
    struct Answer {
        boost::beast::http::status status = boost::beast::http::status::ok;
        QByteArray contentType;
        QByteArray body;
        QString outcome; // for the log
        QByteArray cacheControl = "no-store";
        QByteArray allow{};
    };
    using Finish = std::function<void(const Answer &)>;

    void answerRequest(const HttpRequest &request, const boost::asio::ip::address &peer, HttpSite::Respond respond);
    HttpAnswer answerRefused(const boost::asio::ip::address &peer, boost::beast::http::status status,
                             const QString &reason);

    void route(boost::beast::http::verb method, const QUrl &url, const QString &client, const Finish &finish);
    void submission(const QUrl &url, const QString &client, const Finish &finish);
    void listPage(bool english, const Finish &finish);
    static Answer picture(const QString &resource);
    // Held by each call to the store until it has answered; empty once the
    // server is stopping and asks the store nothing more.
    std::shared_ptr<void> storeCall();
    // A reply waiting for the store. Its connection is let go before its
    // call, so the server, which waits for its calls, outlives every
    // connection a store worker still holds.
    struct PendingReply {
        std::shared_ptr<void> call;
        Finish finish;
    };
    void log(const QString &line);

    StorePool &store_;
    const ServerSettings settings_;
    const HttpLimits limits_;
    const LogSink log_;
    std::mutex logMutex_;
    const MonotonicClock clock_;
    const HttpSite site_;
    RateLimiter limiter_;

    std::mutex callsMutex_;
    std::condition_variable callsAnswered_;
    int openCalls_ = 0;
    bool stopping_ = false;

    // Declared after everything the connections use, so the connections
    // still waiting in it are gone before that is.
    boost::asio::io_context io_;
    std::shared_ptr<ConnectionListener> listener_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::vector<std::thread> threads_;
    quint16 port_ = 0;
};
