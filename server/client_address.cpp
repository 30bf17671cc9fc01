// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "client_address.h"

namespace {

QString plain(const QHostAddress &address) {
    // An IPv4 client on a dual-stack socket arrives as ::ffff:a.b.c.d.
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(v4).toString() : address.toString();
}

} // namespace

QString clientAddress(const QHostAddress &peer, const QByteArray &forwardedFor,
                      const std::optional<QHostAddress> &trustedProxy) {
    if (trustedProxy && peer.isEqual(*trustedProxy, QHostAddress::TolerantConversion) && !forwardedFor.isEmpty()) {
        // The proxy appends the address it saw last; earlier entries come
        // from the client and prove nothing.
        const QHostAddress forwarded(QString::fromLatin1(forwardedFor.split(',').last().trimmed()));
        if (!forwarded.isNull())
            return plain(forwarded);
    }
    return plain(peer);
}
