// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_web_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

QtWebClient::QtWebClient(qint64 maxBody, int timeoutMs) : maxBody_(maxBody), timeoutMs_(timeoutMs) {}

void QtWebClient::get(const QString &address, Done done) {
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(timeoutMs_);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager_.get(request);

    auto body = std::make_shared<QByteArray>();
    auto cut = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, reply, body, cut] {
        body->append(reply->read(maxBody_ - body->size()));
        if (body->size() >= maxBody_ && !*cut) {
            // Enough: the rest is not wanted, so stop the transfer here.
            *cut = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, cut, done = std::move(done)] {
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
