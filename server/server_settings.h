// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reply_text.h"

#include <QHostAddress>

#include <optional>

// How the server meets its clients.
struct ServerSettings {
    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = 8080;
    int submissionsPerMinute = 10; // per client address; 0: no limit
    qint64 maximumRequestBytes = 8192;
    Notices notices;
    std::optional<QHostAddress> trustedProxy;
};
