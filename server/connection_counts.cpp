// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_counts.h"

namespace net = boost::asio;

namespace {

// An IPv4 client on a dual-stack socket arrives as ::ffff:a.b.c.d: it is
// the same client as a.b.c.d.
net::ip::address plain(const net::ip::address &address) {
    // An IPv4-mapped address is turned back into IPv4, so both forms of one client share one
    // count.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return net::ip::make_address_v4(net::ip::v4_mapped, address.to_v6());
    return address;
}

} // namespace

// The exempt address is made plain in the same way, so the comparison in admit matches either
// form.
ConnectionCounts::ConnectionCounts(const Caps &caps)
    : totalCap_(caps.total), perAddressCap_(caps.perAddress),
      exempt_(caps.exempt ? std::optional(plain(*caps.exempt)) : std::nullopt) {}

std::shared_ptr<void> ConnectionCounts::admit(const net::ip::address &peer, QString *refusal) {
    const net::ip::address address = plain(peer);
    // The exempt address takes no per-address share; it counts toward the total only.
    const std::optional<net::ip::address> share = address == exempt_ ? std::nullopt : std::optional(address);
    const std::lock_guard lock(mutex_);
    if (total_ >= totalCap_) {
        *refusal = QStringLiteral("%1 connections open").arg(total_);
        return {};
    }
    if (share) {
        // operator[] creates an entry at 0 for an address seen for the first time.
        int &fromPeer = perAddress_[*share];
        if (fromPeer >= perAddressCap_) {
            *refusal = QStringLiteral("%1 connections open from this address").arg(fromPeer);
            return {};
        }
        ++fromPeer;
    }
    ++total_;
    // The ticket points at this object, but its deleter releases instead of deleting. It holds
    // shared_from_this, so the counts outlive every ticket; this requires the object to be owned
    // by a shared_ptr.
    return std::shared_ptr<void>(this, [self = shared_from_this(), share](void *) { self->release(share); });
}

void ConnectionCounts::release(const std::optional<net::ip::address> &share) {
    const std::lock_guard lock(mutex_);
    // The total always goes down; a per-address count goes down only when the connection took a
    // share.
    --total_;
    if (!share)
        return;
    const auto entry = perAddress_.find(*share);
    // An entry is erased at zero, so the map holds only addresses that have connections open.
    if (--entry->second == 0)
        perAddress_.erase(entry);
}
