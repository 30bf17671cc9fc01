// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "http_session.h"

#include "request_framing.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

// After the last reply, how long a client may go on sending before the
// connection is dropped anyway.
constexpr std::chrono::seconds Linger{2};

// The version of a reply to a request that could not be read.
constexpr unsigned Http11 = 11;

std::string_view view(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

} // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, const HttpLimits &limits, const HttpSite &site,
                         std::shared_ptr<void> ticket)
    : stream_(std::move(socket)), limits_(limits), site_(site), ticket_(std::move(ticket)) {
    beast::error_code ignored;
    peer_ = stream_.socket().remote_endpoint(ignored).address();
}

void HttpSession::serve() {
    // The first request's header is due a header deadline after the
    // connection opened: a client that opens connections and says nothing
    // holds them no longer than one that trickles.
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
        self->awaitRequest(std::chrono::steady_clock::now() + self->limits_.headerTimeout);
    });
}

void HttpSession::refuse(HttpAnswer answer) {
    net::dispatch(stream_.get_executor(), [self = shared_from_this(), answer = std::move(answer)]() mutable {
        self->write(std::move(answer), Http11, false);
    });
}

void HttpSession::awaitRequest(std::optional<Deadline> headerDue) {
    if (buffer_.size() > 0) {
        // The next request came with the last one: read on at once.
        readHeader(headerDue);
        return;
    }
    // Between requests the idle limit applies, on a new connection no longer
    // than its header may take; once a request has begun, the header limit.
    const Deadline idleDue = std::chrono::steady_clock::now() + limits_.idleTimeout;
    stream_.expires_at(headerDue ? std::min(*headerDue, idleDue) : idleDue);
    stream_.async_read_some(buffer_.prepare(limits_.maximumRequestBytes),
                            [self = shared_from_this(), headerDue](beast::error_code error, std::size_t bytes) {
                                if (error) {
                                    self->stream_.close();
                                    return;
                                }
                                self->buffer_.commit(bytes);
                                self->readHeader(headerDue);
                            });
}

void HttpSession::readHeader(std::optional<Deadline> headerDue) {
    parser_.emplace();
    RequestFraming::limit(*parser_, limits_.maximumRequestBytes);
    if (headerDue)
        stream_.expires_at(*headerDue);
    else
        stream_.expires_after(limits_.headerTimeout);
    http::async_read_header(
        stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (self->failed(error))
                return;
            if (!RequestFraming::lengthStatedOnce(self->parser_->get()))
                self->refuseRequest(http::status::bad_request, QStringLiteral("more than one Content-Length"));
            else if (RequestFraming::bodyInChunks(*self->parser_))
                self->refuseRequest(http::status::length_required, QStringLiteral("a body in chunks"));
            else
                self->readBody();
        });
}

void HttpSession::readBody() {
    if (parser_->is_done()) {
        dispatch();
        return;
    }
    stream_.expires_after(limits_.bodyTimeout);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (!self->failed(error))
            self->dispatch();
    });
}

bool HttpSession::failed(const beast::error_code &error) {
    switch (RequestFraming::readFailure(error)) {
    case RequestFraming::ReadFailure::None:
        return false;
    case RequestFraming::ReadFailure::TooLarge:
        refuseRequest(http::status::payload_too_large,
                      QStringLiteral("%1 bytes without a complete request").arg(buffer_.size()));
        break;
    case RequestFraming::ReadFailure::Malformed:
        refuseRequest(http::status::bad_request, QString::fromStdString(error.message()));
        break;
    case RequestFraming::ReadFailure::Gone:
        stream_.close();
        break;
    }
    return true;
}

void HttpSession::dispatch() {
    // No deadline while the site works: the database has its own.
    stream_.expires_never();
    const HttpRequest &request = parser_->get();
    const unsigned version = request.version();
    const bool keepAlive = request.keep_alive();
    const bool withoutBody = request.method() == http::verb::head;
    site_.answer(request, peer_, [self = shared_from_this(), version, keepAlive, withoutBody](HttpAnswer answer) {
        net::post(self->stream_.get_executor(),
                  [self, answer = std::move(answer), version, keepAlive, withoutBody]() mutable {
                      self->write(std::move(answer), version, keepAlive, withoutBody);
                  });
    });
}

void HttpSession::refuseRequest(http::status status, const QString &reason) {
    write(site_.refusal(peer_, status, reason), Http11, false);
}

void HttpSession::write(HttpAnswer answer, unsigned version, bool keepAlive, bool withoutBody) {
    response_.emplace(answer.status, version);
    http::response<http::string_body> &response = *response_;
    response.set(http::field::content_type, view(answer.contentType));
    response.set(http::field::cache_control, view(answer.cacheControl));
    response.set("X-Content-Type-Options", "nosniff");
    // The pages carry no scripts and load nothing from elsewhere: even a
    // name that slipped past the escaping could not run anything.
    response.set("Content-Security-Policy", "default-src 'none'; img-src 'self'; style-src 'unsafe-inline'");
    if (!answer.allow.isEmpty())
        response.set(http::field::allow, view(answer.allow));
    response.body().assign(answer.body.constData(), std::size_t(answer.body.size()));
    response.keep_alive(keepAlive);
    response.prepare_payload();
    // The length stays that of the body a GET would get.
    if (withoutBody)
        response.body().clear();
    stream_.expires_after(limits_.writeTimeout);
    http::async_write(stream_, response, [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
        self->response_.reset();
        if (error)
            self->stream_.close();
        else if (keepAlive)
            self->awaitRequest(std::nullopt);
        else
            self->closeGracefully();
    });
}

void HttpSession::closeGracefully() {
    // Closing with unread bytes from the client would reset the connection
    // and could cost the client the reply just sent: say the end, then take
    // what still comes until the client closes too.
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(Linger);
    drain();
}

void HttpSession::drain() {
    stream_.async_read_some(net::buffer(drained_), [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error)
            self->stream_.close();
        else
            self->drain();
    });
}
