// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_web_client.h"

#include "platform/clock.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

QtWebClient::QtWebClient(Clock &clock, qint64 maxBody, int timeoutMs)
    : clock_(clock), maxBody_(maxBody), timeoutMs_(timeoutMs) {}

void QtWebClient::get(const QString &address, Done done) {
    QNetworkRequest request{QUrl(address)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager_.get(request);

    // The connections below hold the timer, so it lives as long as the reply.
    const std::shared_ptr<Timer> silence = clock_.createTimer(QStringLiteral("transfer timeout"), timeoutMs_);
    silence->setHandler([reply] { reply->abort(); });
    silence->setEnabled(true);

    auto body = std::make_shared<QByteArray>();
    auto cut = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply, body, cut, silence] {
        // Bytes arrived: the silence starts afresh.
        silence->setEnabled(false);
        silence->setEnabled(true);
        body->append(reply->read(maxBody_ - body->size()));
        if (body->size() >= maxBody_ && !*cut) {
            // Enough: the rest is not wanted, so stop the transfer here.
            *cut = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, cut, silence, done = std::move(done)] {
        silence->setEnabled(false);
        reply->deleteLater();
        Reply result;
        result.code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (*cut || reply->error() == QNetworkReply::NoError) {
            result.ok = true;
        } else {
            result.code = result.code != 0 ? result.code : int(reply->error());
            result.description = reply->errorString();
        }
        result.body = QString::fromUtf8(*body);
        done(result);
    });
}
