// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>

#include <optional>

// The address a request came from, as the log and the submission limit see
// it. The forwarded-for header is believed only when the peer is the
// operator's own reverse proxy; anyone else could write anything there.
QString clientAddress(const QHostAddress &peer, const QByteArray &forwardedFor,
                      const std::optional<QHostAddress> &trustedProxy);
