// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <QNetworkAccessManager>

#include <map>
#include <memory>

class Clock;
class QNetworkReply;
class Timer;

// HTTP GET over Qt's network access. A redirect is followed only while it
// stays with the site asked (the same scheme, host and port). A reply is read up to `maxBody` bytes:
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
    ~QtWebClient() override;
    Request get(const QString &address, Done done) override;
    void cancel(Request request) override;

private:
    struct Transfer {
        QNetworkReply *reply = nullptr;
        std::unique_ptr<Timer> silence;
        QByteArray body;
        bool cut = false;
        Done done; // empty once the request has ended or was cancelled
    };
    // The transfer of a request that is still under way, or null.
    Transfer *running(Request request);
    void read(Request request);
    void finish(Request request);

    Clock &clock_;
    QNetworkAccessManager manager_;
    // Receives the replies' signals. It goes before the manager, which then
    // closes whatever is still open without telling anybody.
    QObject receiver_;
    std::map<Request, Transfer> transfers_;
    Request last_ = 0;
    qint64 maxBody_;
    int timeoutMs_;
};
