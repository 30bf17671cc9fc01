// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "request_framing.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/field.hpp>

#include <cstdint>
#include <iterator>
#include <string_view>

namespace http = boost::beast::http;

namespace RequestFraming {

void limit(HttpRequestParser &parser, std::size_t maximumRequestBytes) {
    parser.header_limit(std::uint32_t(maximumRequestBytes));
    parser.body_limit(maximumRequestBytes);
}

bool lengthStatedOnce(const HttpRequest &request) {
    const auto lengths = request.equal_range(http::field::content_length);
    const auto count = std::distance(lengths.first, lengths.second);
    return count == 0 || (count == 1 && lengths.first->value().find(',') == std::string_view::npos);
}

bool bodyInChunks(const HttpRequestParser &parser) { return parser.chunked(); }

ReadFailure readFailure(const boost::beast::error_code &error) {
    if (!error)
        return ReadFailure::None;
    if (error == http::error::header_limit || error == http::error::body_limit || error == http::error::buffer_overflow)
        return ReadFailure::TooLarge;
    // The client sent something that is not HTTP; a client that only went
    // away early is not told anything.
    if (error.category() == http::make_error_code(http::error::bad_target).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message)
        return ReadFailure::Malformed;
    return ReadFailure::Gone;
}

} // namespace RequestFraming
