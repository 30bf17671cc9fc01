// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection_counts.h"
#include "http_session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include <QString>

#include <functional>
#include <memory>

// Takes the connections of one listening address. Up to the caps they are
// served; one over a cap is told so and closed while the others go on.
// When the process runs out of descriptors it pauses before accepting again
// rather than spinning on a connection it cannot take, and says so once.
class ConnectionListener : public std::enable_shared_from_this<ConnectionListener> {
public:
    // log: a line for the operator, from the listener's own thread.
    ConnectionListener(boost::asio::io_context &io, const HttpSite &site, const HttpLimits &limits,
                       const ConnectionCounts::Caps &caps, std::function<void(const QString &line)> log);

    // Binds and listens; false with the reason when that fails.
    bool listen(const boost::asio::ip::tcp::endpoint &endpoint, QString *problem);
    unsigned short port() const { return port_; }
    void start();
    // Thread-safe: accepts nothing more.
    void stop();

private:
    void accept();
    void accepted(const boost::system::error_code &error, boost::asio::ip::tcp::socket socket);
    void pause(const boost::system::error_code &error);

    boost::asio::io_context &io_;
    boost::asio::strand<boost::asio::io_context::executor_type> strand_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer pause_;
    const HttpSite &site_;
    const HttpLimits &limits_;
    const std::shared_ptr<ConnectionCounts> counts_;
    const std::function<void(const QString &line)> log_;
    bool paused_ = false;
    unsigned short port_ = 0;
};
