// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <QNetworkAccessManager>

class Clock;

// HTTP GET over Qt's network access. A reply is read up to `maxBody` bytes:
// whatever a server sends beyond that is cut off, never held in memory. A
// transfer that stays silent for `timeoutMs` is given up; the silence is
// timed on the game's clock.
class QtWebClient final : public WebClient {
public:
    static constexpr qint64 kDefaultMaxBody = 64 * 1024;
    // Longer than any window waits for a reply: the window that asked decides
    // when to give up, this only ends a transfer that nobody waits for.
    static constexpr int kDefaultTimeoutMs = 90'000;

    explicit QtWebClient(Clock &clock, qint64 maxBody = kDefaultMaxBody, int timeoutMs = kDefaultTimeoutMs);
    void get(const QString &address, Done done) override;

private:
    Clock &clock_;
    QNetworkAccessManager manager_;
    qint64 maxBody_;
    int timeoutMs_;
};
