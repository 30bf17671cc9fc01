// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bytes a client sends the score server on one connection, read in
// memory exactly as a connection reads them: Beast's parser held to the
// server's limits, the framing checks, requests one after the other while
// the client keeps the connection open; then each request is routed as the
// server routes it, up to where the store would be asked. Nothing a client
// sends may break a line of the server's log, and a request is only taken
// within the limits.

#include "client_address.h"
#include "fuzz_check.h"
#include "request_framing.h"
#include "request_route.h"
#include "server_settings.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>

#include <QHostAddress>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <optional>

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

namespace {

// The client's side of a connection, held in memory: it hands out the bytes
// in reads of at most `chunk` bytes, as a slow network would, then the end.
class MemoryStream {
public:
    MemoryStream(const uint8_t *data, size_t size, size_t chunk) : data_(data), left_(size), chunk_(chunk) {}

    template <class Buffers> std::size_t read_some(const Buffers &buffers, beast::error_code &error) {
        error = {};
        if (left_ == 0) {
            error = net::error::eof;
            return 0;
        }
        std::size_t copied = net::buffer_copy(buffers, net::buffer(data_, std::min(left_, chunk_)));
        data_ += copied;
        left_ -= copied;
        return copied;
    }
    template <class Buffers> std::size_t read_some(const Buffers &buffers) {
        beast::error_code error;
        const std::size_t copied = read_some(buffers, error);
        if (error)
            throw beast::system_error(error);
        return copied;
    }

private:
    const uint8_t *data_;
    size_t left_;
    size_t chunk_;
};

// Would the text break a log line or hide in one: blanks, line breaks, control characters.
bool safeInLog(const QString &text) {
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

void route(const HttpRequest &request, const ServerSettings &settings, const QHostAddress &peer) {
    const QUrl url = RequestRoute::url(request.target());
    // The path as the log writes it.
    FUZZ_CHECK(safeInLog(url.path(QUrl::FullyEncoded)));
    const auto forwardedFor = request["X-Forwarded-For"];
    const QString client =
        clientAddress(peer, QByteArray(forwardedFor.data(), qsizetype(forwardedFor.size())), settings.trustedProxy);
    FUZZ_CHECK(!client.isEmpty() && safeInLog(client));

    if (request.method() != http::verb::get && request.method() != http::verb::head)
        return;
    if (RequestRoute::page(url) != RequestRoute::Page::Submission)
        return;
    const std::optional<Submission> taken = RequestRoute::submission(url);
    if (taken) {
        FUZZ_CHECK(taken->score > 0 && !taken->name.isEmpty());
        FUZZ_CHECK(taken->name.toUcs4().size() <= MaximumNameLength);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The first byte picks how the bytes trickle in; the rest is the connection.
    if (size == 0)
        return 0;
    const size_t chunk = 1 + size_t(data[0]) * 64;
    ServerSettings settings;
    // Behind the operator's proxy, so that the forwarded address counts too.
    settings.trustedProxy = QHostAddress(QHostAddress::LocalHost);
    const QHostAddress peer(QHostAddress::LocalHost);
    const std::size_t limit = std::size_t(settings.maximumRequestBytes);

    MemoryStream stream(data + 1, size - 1, chunk);
    beast::flat_buffer buffer;
    for (;;) {
        HttpRequestParser parser;
        RequestFraming::limit(parser, limit);
        beast::error_code error;
        http::read_header(stream, buffer, parser, error);
        if (RequestFraming::readFailure(error) != RequestFraming::ReadFailure::None)
            return 0;
        if (!RequestFraming::lengthStatedOnce(parser.get()) || RequestFraming::bodyInChunks(parser))
            return 0;
        if (!parser.is_done()) {
            http::read(stream, buffer, parser, error);
            if (RequestFraming::readFailure(error) != RequestFraming::ReadFailure::None)
                return 0;
        }
        FUZZ_CHECK(parser.is_done());
        const HttpRequest &request = parser.get();
        FUZZ_CHECK(request.body().size() <= limit);
        route(request, settings, peer);
        if (!request.keep_alive())
            return 0;
    }
}
