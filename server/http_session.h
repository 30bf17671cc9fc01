// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "request_framing.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What the site says to one request, built on any thread.
struct HttpAnswer {
    boost::beast::http::status status = boost::beast::http::status::ok;
    QByteArray contentType;
    QByteArray body;
    QByteArray cacheControl = "no-store";
    QByteArray allow{}; // on 405: the methods that are served
};

// The site behind the connections, given to them as two functions so that
// the connections know nothing of what serves them.
struct HttpSite {
    // Thread-safe; call it once, from any thread.
    using Respond = std::function<void(HttpAnswer)>;

    // One whole request, its framing already checked.
    std::function<void(const HttpRequest &request, const boost::asio::ip::address &peer, Respond respond)> answer;
    // A connection turned away before a request could be read whole: what
    // it is told (the connection closes after it).
    std::function<HttpAnswer(const boost::asio::ip::address &peer, boost::beast::http::status status,
                             const QString &reason)>
        refusal;
};

struct HttpLimits {
    std::size_t maximumRequestBytes = 8192;
    std::chrono::milliseconds idleTimeout{30'000};
    std::chrono::milliseconds headerTimeout{10'000};
    std::chrono::milliseconds bodyTimeout{10'000};
    std::chrono::milliseconds writeTimeout{10'000};
};

// One client connection: requests are read and answered one after the
// other, in order, so pipelined requests get their replies in turn. Every
// wait has its deadline; a connection that misses one is closed.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    // ticket: held for as long as the connection is open.
    HttpSession(boost::asio::ip::tcp::socket socket, const HttpLimits &limits, const HttpSite &site,
                std::shared_ptr<void> ticket = {});

    // Serves requests until the client or a deadline ends the connection.
    void serve();
    // Tells the client why it is turned away, then closes.
    void refuse(HttpAnswer answer);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    // headerDue: when the next request's header must be in, where that is
    // set already; otherwise a header deadline after its first byte.
    void awaitRequest(std::optional<Deadline> headerDue);
    void readHeader(std::optional<Deadline> headerDue);
    void readBody();
    // Answers a read that went wrong; false when there was nothing wrong.
    bool failed(const boost::beast::error_code &error);
    void dispatch();
    void refuseRequest(boost::beast::http::status status, const QString &reason);
    // withoutBody: for HEAD, the headers of the answer alone.
    void write(HttpAnswer answer, unsigned version, bool keepAlive, bool withoutBody = false);
    void closeGracefully();
    void drain();

    boost::beast::tcp_stream stream_;
    boost::asio::ip::address peer_;
    const HttpLimits &limits_;
    const HttpSite &site_;
    std::shared_ptr<void> ticket_;
    boost::beast::flat_buffer buffer_;
    std::optional<HttpRequestParser> parser_;
    std::optional<boost::beast::http::response<boost::beast::http::string_body>> response_;
    char drained_[512];
};
