// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reply_text.h"

#include <QHostAddress>

#include <chrono>
#include <optional>

// How the server meets its clients.
struct ServerSettings {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8080;
    int submissionsPerMinute = 10; // per client address; 0: no limit
    qint64 maximumRequestBytes = 8192;
    Notices notices;
    std::optional<QHostAddress> trustedProxy;

    // Open connections beyond this many are answered "503" and closed, so a
    // flood of idle connections cannot use up the descriptors.
    int maximumConnections = 512;
    // The same from any one client address, so that one address cannot take
    // every place; the trusted proxy, through which every client comes, has
    // no share of its own.
    int maximumConnectionsPerAddress = 32;
    // A kept-open connection that sends nothing for this long is closed.
    std::chrono::milliseconds idleTimeout{30'000};
    // From the opening of a connection, or on a kept-open one from the first
    // byte of the next request, to the end of its header, and on to the end
    // of its body: a client that says nothing or trickles a request is cut
    // off.
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds bodyTimeout{10'000};
    // A reply the client does not take within this time ends the connection.
    std::chrono::milliseconds writeTimeout{10'000};
    // Threads that serve the connections; the database has threads of its own.
    int networkThreads = 2;
};
