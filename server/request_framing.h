// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstddef>

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpRequestParser = boost::beast::http::request_parser<boost::beast::http::string_body>;

// How a connection reads one request out of the bytes a client sends: the
// limits it holds the parser to, and what it makes of a read that went wrong.
namespace RequestFraming {

// Holds a fresh parser to the largest request taken, header and body each.
void limit(HttpRequestParser &parser, std::size_t maximumRequestBytes);

// A request whose length is stated more than once, even alike, could be
// framed differently by a proxy in front: it is refused.
bool lengthStatedOnce(const HttpRequest &request);

// A body sent in chunks is refused as soon as the header says so, before a
// chunk is read: the server takes no body, and the parser's reading of
// chunks is best kept out of a stranger's reach (Boost 1.81's stops a debug
// build at an assertion when the chunked body's last line comes on its own).
bool bodyInChunks(const HttpRequestParser &parser);

enum class ReadFailure {
    None,
    TooLarge,  // answered 413
    Malformed, // not HTTP: answered 400
    Gone,      // the client went away or fell silent: closed without a word
};
ReadFailure readFailure(const boost::beast::error_code &error);

} // namespace RequestFraming
