// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_server.h"

#include "client_address.h"
#include "guarded_tcp_server.h"
#include "protocol/score_protocol.h"
#include "score_pages.h"
#include "score_store.h"
#include "submission.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QTcpSocket>

#include <cstdio>

namespace {

constexpr char PlainText[] = "text/plain; charset=utf-8";
constexpr char Html[] = "text/html; charset=utf-8";
// The pages carry no scripts and load nothing from elsewhere: even a name
// that slipped past the escaping could not run anything.
constexpr char PagePolicy[] = "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'";

void writeToStandardError(const QString &line) {
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// The old site's server did not mind the case of a path.
QString normalisedPath(const QUrl &url) { return url.path(QUrl::FullyEncoded).toLower(); }

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QStringLiteral("GET");
    case QHttpServerRequest::Method::Head:
        return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Post:
        return QStringLiteral("POST");
    case QHttpServerRequest::Method::Put:
        return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
        return QStringLiteral("DELETE");
    default:
        return QStringLiteral("OTHER");
    }
}

} // namespace

ScoreServer::ScoreServer(ScoreStore &store, ServerSettings settings, LogSink log, MonotonicClock clock, QObject *parent)
    : QAbstractHttpServer(parent), store_(store), settings_(std::move(settings)),
      log_(log ? std::move(log) : LogSink(writeToStandardError)), clock_(clock ? std::move(clock) : steadyNow),
      limiter_(settings_.submissionsPerMinute) {}

bool ScoreServer::start(QString *problem) {
    listener_ = new GuardedTcpServer(settings_.maximumRequestBytes, this);
    connect(listener_, &GuardedTcpServer::requestRefused, this, [this](const QHostAddress &peer, qint64 bytes) {
        log_(
            QStringLiteral("%1 %2 - - 413 refused: %3 bytes without a complete request")
                .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), clientAddress(peer, {}, std::nullopt))
                .arg(bytes));
    });
    if (!listener_->listen(settings_.address, settings_.port)) {
        *problem = listener_->errorString();
        delete listener_;
        listener_ = nullptr;
        return false;
    }
    port_ = listener_->serverPort();
    bind(listener_);
    return true;
}

bool ScoreServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) {
    requestTimer_.start();
    const QString path = normalisedPath(request.url());
    if (request.method() != QHttpServerRequest::Method::Get) {
        send(request, socket,
             {QHttpServerResponder::StatusCode::MethodNotAllowed, PlainText, "Only GET is served here.\n",
              QStringLiteral("method not allowed")});
        return true;
    }
    const QString client =
        clientAddress(request.remoteAddress(), request.value("X-Forwarded-For"), settings_.trustedProxy);
    if (path == QLatin1Char('/') + QLatin1String(ScoreProtocol::SubmitPath))
        send(request, socket, submission(request, client));
    else if (path == QLatin1Char('/') + QLatin1String(ScoreProtocol::EnglishPagePath))
        send(request, socket, listPage(true));
    else if (path == QLatin1Char('/') + QLatin1String(ScoreProtocol::SerbianPagePath))
        send(request, socket, listPage(false));
    else if (path == QLatin1String("/"))
        send(request, socket, {QHttpServerResponder::StatusCode::Ok, Html, ScorePages::home(), QStringLiteral("home")});
    else if (path == QLatin1String("/title-eng.svg"))
        send(request, socket, picture(QStringLiteral(":/site/title-eng.svg")));
    else if (path == QLatin1String("/title-srp.svg"))
        send(request, socket, picture(QStringLiteral(":/site/title-srp.svg")));
    else if (path == QLatin1String("/favicon.svg") || path == QLatin1String("/favicon.ico"))
        send(request, socket, picture(QStringLiteral(":/site/favicon.svg")));
    else
        return false;
    return true;
}

void ScoreServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) {
    send(request, socket,
         {QHttpServerResponder::StatusCode::NotFound, Html, ScorePages::notFound(), QStringLiteral("not found")});
}

ScoreServer::Answer ScoreServer::submission(const QHttpServerRequest &request, const QString &client) {
    const Notices &notices = settings_.notices;
    auto reply = [](const QString &text, const QString &outcome) {
        return Answer{QHttpServerResponder::StatusCode::Ok, PlainText, text.toUtf8(), outcome};
    };
    if (!limiter_.allow(client, clock_()))
        return reply(errorReply(notices), QStringLiteral("refused: over the limit"));
    const std::optional<Submission> parsed = parseSubmission(request.url().query(QUrl::FullyEncoded).toLatin1());
    if (!parsed)
        return reply(errorReply(notices), QStringLiteral("refused: invalid"));

    const ScoreStore::Result result = store_.submit(*parsed, client, QDateTime::currentDateTimeUtc());
    switch (result.outcome) {
    case ScoreStore::Outcome::Stored:
        return reply(
            placeReply(result.place, notices),
            QStringLiteral("stored game %1 score %2 place %3").arg(parsed->game).arg(parsed->score).arg(result.place));
    case ScoreStore::Outcome::AlreadyListed:
        return reply(alreadyListedReply(notices), QStringLiteral("already listed game %1").arg(parsed->game));
    case ScoreStore::Outcome::Failed:
        break;
    }
    // The reason goes to the log only: the reply must not tell the world
    // about the database.
    return reply(errorReply(notices), QStringLiteral("database error: ") + store_.lastProblem().simplified());
}

ScoreServer::Answer ScoreServer::listPage(bool english) {
    const ScorePages::Language language = english ? ScorePages::Language::English : ScorePages::Language::Serbian;
    const std::optional<QList<ListedScore>> rows = store_.best(ScoreProtocol::ListedPlaces);
    if (!rows) {
        return {QHttpServerResponder::StatusCode::ServiceUnavailable, Html, ScorePages::unavailable(language),
                QStringLiteral("database error: ") + store_.lastProblem().simplified()};
    }
    return {QHttpServerResponder::StatusCode::Ok, Html, ScorePages::highScores(*rows, language),
            QStringLiteral("%1 rows").arg(rows->size()), "no-cache"};
}

ScoreServer::Answer ScoreServer::picture(const QString &resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {QHttpServerResponder::StatusCode::NotFound, Html, ScorePages::notFound(), QStringLiteral("not found")};
    return {QHttpServerResponder::StatusCode::Ok, "image/svg+xml", file.readAll(), QStringLiteral("picture"),
            "max-age=86400"};
}

void ScoreServer::send(const QHttpServerRequest &request, QTcpSocket *socket, const Answer &answer) {
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.write(answer.body,
                    {{"Content-Type", answer.contentType},
                     {"Cache-Control", answer.cacheControl},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Content-Security-Policy", PagePolicy}},
                    answer.status);
    const QString client =
        clientAddress(request.remoteAddress(), request.value("X-Forwarded-For"), settings_.trustedProxy);
    // The path as it came, still encoded: nothing a client sends can break the line.
    log_(QStringLiteral("%1 %2 %3 %4 %5 %6ms %7")
             .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), client, methodName(request.method()),
                  request.url().path(QUrl::FullyEncoded), QString::number(int(answer.status)),
                  QString::number(requestTimer_.elapsed()), answer.outcome));
}
