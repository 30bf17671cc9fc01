// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <boost/asio/ip/address.hpp>

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

// The connections open now, in all and from each client address. A
// connection is let in only while both stay below their caps, so neither a
// flood nor one address alone can take every place. Thread-safe: connections
// are let in on one thread and end on any.
class ConnectionCounts : public std::enable_shared_from_this<ConnectionCounts> {
public:
    struct Caps {
        int total = 512;
        int perAddress = 32;
        // Counted in the total only: behind a reverse proxy every connection
        // comes from its address.
        std::optional<boost::asio::ip::address> exempt;
    };

    explicit ConnectionCounts(const Caps &caps);

    // A ticket to hold while the connection is open, or nothing with the
    // reason the connection is turned away.
    std::shared_ptr<void> admit(const boost::asio::ip::address &peer, QString *refusal);

private:
    // share: the address whose share the connection took, if any.
    void release(const std::optional<boost::asio::ip::address> &share);

    const int totalCap_;
    const int perAddressCap_;
    const std::optional<boost::asio::ip::address> exempt_;
    std::mutex mutex_;
    int total_ = 0;
    std::unordered_map<boost::asio::ip::address, int> perAddress_;
};
