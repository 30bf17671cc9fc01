// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "client_address.h"

namespace {

QString plain(QHostAddress address) {
    // An IPv4 client on a dual-stack socket arrives as ::ffff:a.b.c.d.
    bool isIPv4 = false;
    const quint32 v4 = address.toIPv4Address(&isIPv4);
    if (isIPv4)
        return QHostAddress(v4).toString();
    // A zone ("fe80::1%eth0") names an interface of whoever wrote the
    // address, not the client, and in a forwarded address it is any text at
    // all, blanks and control characters included, that would break the log
    // line and make one client look like many to the submission limit.
    address.setScopeId(QString());
    return address.toString();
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
