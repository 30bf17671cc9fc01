// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <QNetworkAccessManager>

// HTTP GET over Qt's network access. A reply is read up to `maxBody` bytes:
// whatever a server sends beyond that is cut off, never held in memory.
class QtWebClient final : public WebClient {
public:
    static constexpr qint64 kDefaultMaxBody = 64 * 1024;
    static constexpr int kDefaultTimeoutMs = 60'000;

    explicit QtWebClient(qint64 maxBody = kDefaultMaxBody, int timeoutMs = kDefaultTimeoutMs);
    void get(const QString &address, Done done) override;

private:
    QNetworkAccessManager manager_;
    qint64 maxBody_;
    int timeoutMs_;
};
