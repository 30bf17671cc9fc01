// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_web_client.h"

#include "platform/clock.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <utility>

namespace {

WebClient::Failure failureOf(QNetworkReply::NetworkError error) {
    using Failure = WebClient::Failure;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return Failure::Refused;
    case QNetworkReply::HostNotFoundError:
        return Failure::HostNotFound;
    case QNetworkReply::RemoteHostClosedError:
        return Failure::Closed;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // only the silence cancels a transfer that still reports
        return Failure::TimedOut;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return Failure::Redirect;
    case QNetworkReply::SslHandshakeFailedError:
        return Failure::Secure;
    default:
        break;
    }
    if (error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError)
        return Failure::Proxy;
    if (error >= QNetworkReply::ProtocolUnknownError && error <= QNetworkReply::ProtocolFailure)
        return Failure::Protocol;
    return Failure::Network;
}

} // namespace

QtWebClient::QtWebClient(Clock &clock, qint64 maxBody, int timeoutMs)
    : clock_(clock), maxBody_(maxBody), timeoutMs_(timeoutMs) {}

QtWebClient::~QtWebClient() = default;

// Each request gets the next number from last_, so numbers start at 1 and 0 never names a
// transfer; the transfer stays in transfers_ until its reply object is destroyed.
WebClient::Request QtWebClient::get(const QString &address, Done done) {
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = manager_.get(request);

    const Request id = ++last_;
    Transfer &transfer = transfers_[id];
    transfer.reply = reply;
    transfer.done = std::move(done);
    transfer.silence = clock_.createTimer(QStringLiteral("transfer timeout"), timeoutMs_);
    // Aborting makes the reply finish with OperationCanceledError, which failureOf reports as
    // TimedOut unless the body was already cut.
    transfer.silence->setHandler([reply] { reply->abort(); });
    transfer.silence->setEnabled(true);
    // The connections hang on receiver_, so they stop delivering once it is gone, and the captured
    // this is never reached through them after that.
    QObject::connect(reply, &QNetworkReply::readyRead, &receiver_, [this, id] { read(id); });
    QObject::connect(reply, &QNetworkReply::finished, &receiver_, [this, id] { finish(id); });
    // Forgotten only once the reply is gone, so that no timer of it ends
    // while its own tick is running.
    QObject::connect(reply, &QObject::destroyed, &receiver_, [this, id] { transfers_.erase(id); });
    return id;
}

// A transfer whose done is empty has finished or was cancelled; its entry lingers until the reply
// is destroyed, and any signal arriving meanwhile is ignored here.
QtWebClient::Transfer *QtWebClient::running(Request request) {
    const auto it = transfers_.find(request);
    return it != transfers_.end() && it->second.done ? &it->second : nullptr;
}

void QtWebClient::read(Request request) {
    Transfer *transfer = running(request);
    if (!transfer)
        return;
    // Bytes arrived: the silence starts afresh.
    transfer->silence->setEnabled(false);
    transfer->silence->setEnabled(true);
    // Reads no more than the room left, so the body never exceeds maxBody_: with 65536 allowed and
    // 65000 held, at most 536 bytes are taken.
    transfer->body.append(transfer->reply->read(maxBody_ - transfer->body.size()));
    if (transfer->body.size() >= maxBody_ && !transfer->cut) {
        // Enough: the rest is not wanted, so stop the transfer here.
        transfer->cut = true;
        // The abort leads to finished; the cut flag makes finish report success with the bytes
        // kept, and it also keeps a second read from aborting again.
        transfer->reply->abort();
    }
}

void QtWebClient::finish(Request request) {
    Transfer *transfer = running(request);
    if (!transfer)
        return;
    // done is emptied before the callback runs, so signals raised from inside it and a cancel of
    // this request find nothing running.
    const Done done = std::exchange(transfer->done, nullptr);
    transfer->silence->setEnabled(false);
    QNetworkReply *reply = transfer->reply;
    // Deleted only after this function returns, so reply and transfer stay usable below; the
    // reply's destruction then erases the transfer.
    reply->deleteLater();
    Reply result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (transfer->cut || reply->error() == QNetworkReply::NoError) {
        result.ok = true;
        result.code = status;
    } else if (status >= 400) {
        // The server's own words; Qt's text would repeat the whole address.
        result.code = status;
        result.description = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        result.failure = Failure::Status;
    } else {
        // Without an HTTP error status, code carries Qt's error number instead.
        result.code = int(reply->error());
        result.failure = failureOf(reply->error());
    }
    result.body = QString::fromUtf8(transfer->body);
    done(result);
}

void QtWebClient::cancel(Request request) {
    Transfer *transfer = running(request);
    if (!transfer)
        return;
    // With done emptied, the finished signal caused by the abort is dropped by running, so the
    // caller is never called back.
    transfer->done = nullptr;
    transfer->silence->setEnabled(false);
    transfer->reply->abort();
    transfer->reply->deleteLater();
}
