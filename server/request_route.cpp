// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "request_route.h"

#include "protocol/score_protocol.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace {

QByteArray bytes(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

// A raw byte beyond ASCII reads as its percent-encoding, so that it is
// decoded (and refused when it is no UTF-8) exactly as that would be, not
// quietly turned into a replacement character.
QByteArray percentEncodedBeyondAscii(std::string_view target) {
    const auto beyondAscii = [](char c) { return static_cast<unsigned char>(c) >= 0x80; };
    if (std::none_of(target.begin(), target.end(), beyondAscii))
        return bytes(target);
    QByteArray encoded;
    encoded.reserve(qsizetype(target.size()));
    for (const char c : target) {
        if (beyondAscii(c))
            encoded += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper();
        else
            encoded += c;
    }
    return encoded;
}

// The old site's server did not mind the case of a path.
QString normalisedPath(const QUrl &url) { return url.path(QUrl::FullyEncoded).toLower(); }

bool under(const QString &path, const char *page) { return path == QLatin1Char('/') + QLatin1String(page); }

} // namespace

namespace RequestRoute {

// A target of the usual form ("/path?query") is read against a base, so that
// a path starting with "//" stays a path instead of naming a host.
QUrl url(std::string_view target) {
    const QByteArray encoded = percentEncodedBeyondAscii(target);
    return QUrl::fromEncoded(encoded.startsWith('/') ? "http://site" + encoded : encoded);
}

Page page(const QUrl &url) {
    const QString path = normalisedPath(url);
    if (under(path, ScoreProtocol::SubmitPath))
        return Page::Submission;
    if (under(path, ScoreProtocol::EnglishPagePath))
        return Page::EnglishList;
    if (under(path, ScoreProtocol::SerbianPagePath))
        return Page::SerbianList;
    if (path == QLatin1String("/"))
        return Page::Home;
    if (path == QLatin1String("/title-eng.svg"))
        return Page::EnglishTitle;
    if (path == QLatin1String("/title-srp.svg"))
        return Page::SerbianTitle;
    if (path == QLatin1String("/favicon.svg") || path == QLatin1String("/favicon.ico"))
        return Page::Favicon;
    return Page::NotFound;
}

std::optional<Submission> submission(const QUrl &url) {
    return parseSubmission(url.query(QUrl::FullyEncoded).toLatin1());
}

} // namespace RequestRoute
