// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_server.h"

#include "client_address.h"
#include "protocol/score_protocol.h"
#include "request_route.h"
#include "score_pages.h"
#include "store_pool.h"
#include "submission.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>

#include <cstdio>

namespace http = boost::beast::http;
namespace net = boost::asio;

namespace {

// Replies to the game and error texts are UTF-8 plain text, and pages are UTF-8 HTML.
constexpr char PlainText[] = "text/plain; charset=utf-8";
constexpr char Html[] = "text/html; charset=utf-8";

// The default log sink. Each line is flushed at once, so it is not held back in a buffer when
// standard error is piped.
void writeToStandardError(const QString &line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// The default clock for the rate limiter. Steady time cannot jump back when the wall clock is set,
// so each minute-long window stays a minute.
std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

QString timestamp() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

QHostAddress qtAddress(const net::ip::address &address) {
    return QHostAddress(QString::fromStdString(address.to_string()));
}

// Goes through the text form, like qtAddress above. A text that does not parse gives a
// default-constructed address, because the error is ignored.
net::ip::address asioAddress(const QHostAddress &address) {
    boost::system::error_code ignored;
    return net::ip::make_address(address.toString().toStdString(), ignored);
}

QByteArray bytes(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

// Used for the log only. Methods not listed show as OTHER, and route refuses everything but GET
// and HEAD anyway.
QString methodName(http::verb method) {
    switch (method) {
    case http::verb::get:
        return QStringLiteral("GET");
    case http::verb::head:
        return QStringLiteral("HEAD");
    case http::verb::post:
        return QStringLiteral("POST");
    case http::verb::put:
        return QStringLiteral("PUT");
    case http::verb::delete_:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

HttpLimits limitsOf(const ServerSettings &settings) {
    return {std::size_t(settings.maximumRequestBytes), settings.idleTimeout, settings.headerTimeout,
            settings.bodyTimeout, settings.writeTimeout};
}

} // namespace

// A missing log sink or clock falls back to standard error and steady time. Both site callbacks
// hold this, and the destructor stops the listener before the object goes away.
ScoreServer::ScoreServer(StorePool &store, ServerSettings settings, LogSink log, MonotonicClock clock)
    : store_(store), settings_(std::move(settings)), limits_(limitsOf(settings_)),
      log_(log ? std::move(log) : LogSink(writeToStandardError)), clock_(clock ? std::move(clock) : steadyNow),
      site_{[this](const HttpRequest &request, const net::ip::address &peer, HttpSite::Respond respond) {
                answerRequest(request, peer, std::move(respond));
            },
            [this](const net::ip::address &peer, http::status status, const QString &reason) {
                return answerRefused(peer, status, reason);
            }},
      limiter_(settings_.submissionsPerMinute) {}

// Shutdown goes in order: stop accepting, then wait until every open store call has answered, then
// let the network threads run out and join them. A store callback logs through this by way of its
// finish, so it must not run after the object is gone. Once stopping_ is set, storeCall hands out
// no new calls, so the wait cannot be outrun.
ScoreServer::~ScoreServer() {
    if (listener_)
        listener_->stop();
    {
        std::unique_lock lock(callsMutex_);
        stopping_ = true;
        callsAnswered_.wait(lock, [this] { return openCalls_ == 0; });
    }
    // Dropping the work guard lets run() return when nothing is left, and stop() ends it at once
    // for the rest.
    work_.reset();
    io_.stop();
    for (std::thread &thread : threads_)
        thread.join();
}

bool ScoreServer::start(QString *problem) {
    ConnectionCounts::Caps caps{settings_.maximumConnections, settings_.maximumConnectionsPerAddress, std::nullopt};
    if (settings_.trustedProxy)
        caps.exempt = asioAddress(*settings_.trustedProxy);
    listener_ = std::make_shared<ConnectionListener>(io_, site_, limits_, caps, [this](const QString &line) {
        log(QStringLiteral("%1 %2").arg(timestamp(), line));
    });
    // After a failed listen the listener is dropped, so the destructor finds none to stop.
    if (!listener_->listen({asioAddress(settings_.address), settings_.port}, problem)) {
        listener_.reset();
        return false;
    }
    port_ = listener_->port();
    listener_->start();
    // The work guard keeps io_.run() from returning while there is nothing to do yet. At least one
    // thread runs even if networkThreads is 0 or less.
    work_.emplace(io_.get_executor());
    for (int i = 0; i < std::max(1, settings_.networkThreads); ++i)
        threads_.emplace_back([this] { io_.run(); });
    return true;
}

// The mutex keeps lines from several threads apart and calls the sink from one thread at a time.
void ScoreServer::log(const QString &line) {
    const std::lock_guard lock(logMutex_);
    log_(line);
}

// Counts one outstanding store request. The returned pointer points at this but owns nothing: its
// deleter only lowers openCalls_ and wakes the destructor at zero. The call therefore stays open
// until the last copy of the pointer is gone. It is empty once the server is stopping.
std::shared_ptr<void> ScoreServer::storeCall() {
    const std::lock_guard lock(callsMutex_);
    if (stopping_)
        return {};
    ++openCalls_;
    return std::shared_ptr<void>(this, [this](void *) {
        const std::lock_guard lock(callsMutex_);
        if (--openCalls_ == 0)
            callsAnswered_.notify_all();
    });
}

// Logs a request turned away before it was routed, with dashes where the method and path would be.
// The reply carries the game's handled and error markers whatever the status.
HttpAnswer ScoreServer::answerRefused(const net::ip::address &peer, http::status status, const QString &reason) {
    log(QStringLiteral("%1 %2 - - %3 refused: %4")
            .arg(timestamp(), clientAddress(qtAddress(peer), {}, std::nullopt))
            .arg(unsigned(status))
            .arg(reason.simplified()));
    // In words the game understands, should it be the one turned away.
    return {status, PlainText, QByteArray(ScoreProtocol::HandledMarker) + ScoreProtocol::ErrorMarker};
}

// finish may run after this returns, once the store answers, so it captures by value everything it
// logs: the timer, client, method and encoded path. Each call writes one log line with the elapsed
// time and then hands the answer to the connection.
void ScoreServer::answerRequest(const HttpRequest &request, const net::ip::address &peer, HttpSite::Respond respond) {
    QElapsedTimer timer;
    timer.start();
    const QUrl url = RequestRoute::url(request.target());
    // The same client text goes into the log line and keys the rate limiter.
    const QString client = clientAddress(qtAddress(peer), bytes(request["X-Forwarded-For"]), settings_.trustedProxy);
    // The path as it came, still encoded: nothing a client sends can break the line.
    const Finish finish = [this, timer, client, method = methodName(request.method()),
                           path = url.path(QUrl::FullyEncoded), respond = std::move(respond)](const Answer &answer) {
        log(QStringLiteral("%1 %2 %3 %4 %5 %6ms %7")
                .arg(timestamp(), client, method, path, QString::number(unsigned(answer.status)),
                     QString::number(timer.elapsed()), answer.outcome));
        respond({answer.status, answer.contentType, answer.body, answer.cacheControl, answer.allow});
    };
    route(request.method(), url, client, finish);
}

void ScoreServer::route(http::verb method, const QUrl &url, const QString &client, const Finish &finish) {
    // HEAD, as health checks ask, is answered as GET; the connection leaves
    // out the body.
    if (method != http::verb::get && method != http::verb::head) {
        // Answers 405 with an Allow header naming the two methods served.
        finish({http::status::method_not_allowed, PlainText, "Only GET and HEAD are served here.\n",
                QStringLiteral("method not allowed"), "no-store", "GET, HEAD"});
        return;
    }
    // Pages and pictures are answered at once, while submissions and the lists wait for the store.
    switch (RequestRoute::page(url)) {
    case RequestRoute::Page::Submission:
        submission(url, client, finish);
        return;
    case RequestRoute::Page::EnglishList:
        listPage(true, finish);
        return;
    case RequestRoute::Page::SerbianList:
        listPage(false, finish);
        return;
    case RequestRoute::Page::Home:
        finish({http::status::ok, Html, ScorePages::home(), QStringLiteral("home")});
        return;
    case RequestRoute::Page::EnglishTitle:
        finish(picture(QStringLiteral(":/site/title-eng.svg")));
        return;
    case RequestRoute::Page::SerbianTitle:
        finish(picture(QStringLiteral(":/site/title-srp.svg")));
        return;
    case RequestRoute::Page::Favicon:
        finish(picture(QStringLiteral(":/site/favicon.svg")));
        return;
    case RequestRoute::Page::NotFound:
        break;
    }
    finish({http::status::not_found, Html, ScorePages::notFound(), QStringLiteral("not found")});
}

// The limit is checked before parsing, so invalid submissions also use up a client's allowance.
// Every outcome is a 200 with a plain-text reply the game reads, and the outcome text goes only to
// the log.
void ScoreServer::submission(const QUrl &url, const QString &client, const Finish &finish) {
    const Notices &notices = settings_.notices;
    auto reply = [&notices](QString (*text)(const Notices &), const QString &outcome) {
        return Answer{http::status::ok, PlainText, text(notices).toUtf8(), outcome};
    };
    if (!limiter_.allow(client, clock_())) {
        finish(reply(errorReply, QStringLiteral("refused: over the limit")));
        return;
    }
    const std::optional<Submission> parsed = RequestRoute::submission(url);
    if (!parsed) {
        finish(reply(errorReply, QStringLiteral("refused: invalid")));
        return;
    }
    // Taken only after the cheap checks, so a refused submission never holds up shutdown.
    std::shared_ptr<void> call = storeCall();
    if (!call) {
        finish(reply(errorReply, QStringLiteral("refused: stopping")));
        return;
    }
    // Copied so the callback can name them in its log line.
    const qint32 game = parsed->game;
    const qint32 score = parsed->score;
    // The PendingReply keeps the store call open until this callback is destroyed, and the notices
    // are copied into it.
    store_.submit(
        *parsed, client, QDateTime::currentDateTimeUtc(),
        [reply = PendingReply{std::move(call), finish}, notices, game, score](ScoreStore::Result result) {
            const Finish &finish = reply.finish;
            switch (result.outcome) {
            case ScoreStore::Outcome::Stored:
                finish({http::status::ok, PlainText, placeReply(result.place, notices).toUtf8(),
                        QStringLiteral("stored game %1 score %2 place %3").arg(game).arg(score).arg(result.place)});
                return;
            case ScoreStore::Outcome::AlreadyListed:
                finish({http::status::ok, PlainText, alreadyListedReply(notices).toUtf8(),
                        QStringLiteral("already listed game %1").arg(game)});
                return;
            case ScoreStore::Outcome::Failed:
                break;
            }
            // The reason goes to the log only: the reply must not
            // tell the world about the database.
            finish({http::status::ok, PlainText, errorReply(notices).toUtf8(),
                    QStringLiteral("database error: ") + result.problem.simplified()});
        });
}

// A store that is shutting down or returns no rows gives 503 with the unavailable page, logged as
// a database error.
void ScoreServer::listPage(bool english, const Finish &finish) {
    const ScorePages::Language language = english ? ScorePages::Language::English : ScorePages::Language::Serbian;
    std::shared_ptr<void> call = storeCall();
    const auto unavailable = [language] {
        return Answer{http::status::service_unavailable, Html, ScorePages::unavailable(language),
                      QStringLiteral("database error")};
    };
    if (!call) {
        finish(unavailable());
        return;
    }
    // Asks for ScoreProtocol::ListedPlaces rows. The page is sent as no-cache, so browsers check
    // back for new results.
    store_.best(ScoreProtocol::ListedPlaces, [reply = PendingReply{std::move(call), finish}, language,
                                              unavailable](std::optional<QList<ListedScore>> rows) {
        const Finish &finish = reply.finish;
        if (!rows) {
            finish(unavailable());
            return;
        }
        finish({http::status::ok, Html, ScorePages::highScores(*rows, language),
                QStringLiteral("%1 rows").arg(rows->size()), "no-cache"});
    });
}

// Reads an SVG from Qt's resources. One that cannot be opened is answered like any unknown page. A
// picture may be cached for 86400 seconds, which is one day.
ScoreServer::Answer ScoreServer::picture(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {http::status::not_found, Html, ScorePages::notFound(), QStringLiteral("not found")};
    return {http::status::ok, "image/svg+xml", file.readAll(), QStringLiteral("picture"), "max-age=86400"};
}
