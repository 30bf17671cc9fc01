// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_listener.h"

#include <boost/asio/post.hpp>

namespace net = boost::asio;
using net::ip::tcp;

namespace {

// How long accepting waits after a failure such as running out of
// descriptors, which would otherwise fail again at once, over and over.
constexpr std::chrono::milliseconds AcceptPause{100};

} // namespace

// acceptor_ and pause_ run on strand_, so every accept completion, pause timer and stop is handled
// one at a time on that strand. Each accepted socket gets its own strand (see accept), so sessions
// do not queue behind the listener.
ConnectionListener::ConnectionListener(net::io_context &io, const HttpSite &site, const HttpLimits &limits,
                                       const ConnectionCounts::Caps &caps, std::function<void(const QString &)> log)
    : io_(io), strand_(net::make_strand(io)), acceptor_(strand_), pause_(strand_), site_(site), limits_(limits),
      counts_(std::make_shared<ConnectionCounts>(caps)), log_(std::move(log)) {}

// Each step runs only while error is still clear, so the first failure skips the rest. Reading
// local_endpoint after listen gives the port actually bound: an endpoint with port 0 reports the
// port the system chose.
bool ConnectionListener::listen(const tcp::endpoint &endpoint, QString *problem) {
    boost::system::error_code error;
    acceptor_.open(endpoint.protocol(), error);
    if (!error)
        acceptor_.set_option(net::socket_base::reuse_address(true), error);
    if (!error)
        acceptor_.bind(endpoint, error);
    if (!error)
        acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (!error)
        port_ = acceptor_.local_endpoint(error).port();
    if (error) {
        *problem = QString::fromStdString(error.message());
        // The message was copied into *problem first, because close writes its own result into the
        // same error variable.
        acceptor_.close(error);
        return false;
    }
    return true;
}

void ConnectionListener::start() {
    // Posted so the first accept runs on the strand like every later one. shared_from_this
    // requires the listener to be held by a shared_ptr before start or stop is called.
    net::post(strand_, [self = shared_from_this()] { self->accept(); });
}

void ConnectionListener::stop() {
    // Closing the acceptor completes the pending async_accept with an error, and accepted then
    // sees the acceptor closed. Cancelling the timer ends a pause, and its handler then skips
    // accept.
    net::post(strand_, [self = shared_from_this()] {
        boost::system::error_code ignored;
        self->acceptor_.close(ignored);
        self->pause_.cancel();
    });
}

void ConnectionListener::accept() {
    // A fresh strand per socket, so each session's handlers are serialized apart from the
    // listener's.
    acceptor_.async_accept(net::make_strand(io_),
                           [self = shared_from_this()](const boost::system::error_code &error, tcp::socket socket) {
                               self->accepted(error, std::move(socket));
                           });
}

void ConnectionListener::accepted(const boost::system::error_code &error, tcp::socket socket) {
    // After stop, the outstanding accept still completes. This check ends the loop before the
    // error would be treated as a failure and retried after a pause.
    if (!acceptor_.is_open())
        return;
    if (error == net::error::connection_aborted) {
        accept(); // the client gave up while waiting: nothing to wait for
        return;
    }
    // Other failures, such as running out of descriptors, wait AcceptPause before the next try
    // instead of failing again at once.
    if (error) {
        pause(error);
        return;
    }
    // The first success after a pause logs the recovery once, matching the single pause message.
    if (paused_) {
        paused_ = false;
        log_(QStringLiteral("accepting connections again"));
    }
    boost::system::error_code ignored;
    // If the peer has already gone, the error is ignored and peer stays a default-constructed
    // address.
    const net::ip::address peer = socket.remote_endpoint(ignored).address();
    QString refusal;
    // A null ticket means a cap was reached, with the reason in refusal. That session gets no
    // ticket, answers 503 and closes.
    if (std::shared_ptr<void> ticket = counts_->admit(peer, &refusal)) {
        std::make_shared<HttpSession>(std::move(socket), limits_, site_, std::move(ticket))->serve();
    } else {
        auto session = std::make_shared<HttpSession>(std::move(socket), limits_, site_);
        session->refuse(site_.refusal(peer, boost::beast::http::status::service_unavailable, refusal));
    }
    // The next accept is queued whether this client was served or refused.
    accept();
}

void ConnectionListener::pause(const boost::system::error_code &error) {
    // Once, however often the retry fails: the log of a server out of
    // descriptors must not flood the disk as well.
    if (!paused_) {
        paused_ = true;
        log_(QStringLiteral("accepting connections paused: %1").arg(QString::fromStdString(error.message())));
    }
    // Rearmed on every failure, so retries stay AcceptPause apart.
    pause_.expires_after(AcceptPause);
    // A non-zero code here means stop cancelled the wait: no accept follows.
    pause_.async_wait([self = shared_from_this()](const boost::system::error_code &cancelled) {
        if (!cancelled)
            self->accept();
    });
}
