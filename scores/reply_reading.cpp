// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/reply_reading.h"

#include "protocol/score_protocol.h"

#include <cmath>

namespace {

bool skipped(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'); }

// The text between a start marker and the first end marker; empty when either
// is missing, or when the end marker stands before the notice begins.
QString notice(const QString &reply, const char *start, const char *end) {
    const qsizetype at = reply.indexOf(QLatin1String(start));
    if (at < 0)
        return {};
    const qsizetype from = at + qsizetype(qstrlen(start));
    const qsizetype to = reply.indexOf(QLatin1String(end));
    if (to < from)
        return {};
    return reply.mid(from, to - from);
}

int16_t placeOf(double place) {
    const double rounded = std::nearbyint(place);
    // Only places up to the listed ones get here. One before the first is no
    // place, as when no number follows the marker.
    if (rounded < 1)
        return 0;
    return static_cast<int16_t>(rounded);
}

} // namespace

double leadingNumber(const QString &text) {
    QString number;
    bool digits = false, point = false, exponent = false;
    for (const QChar c : text) {
        if (skipped(c))
            continue;
        const QChar last = number.isEmpty() ? QChar() : number.back();
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool sign = (c == QLatin1Char('+') || c == QLatin1Char('-')) &&
                          (number.isEmpty() || last == QLatin1Char('e') || last == QLatin1Char('E'));
        const bool decimalPoint = c == QLatin1Char('.') && !point && !exponent;
        const bool exponentMark = (c == QLatin1Char('e') || c == QLatin1Char('E')) && digits && !exponent;
        if (!digit && !sign && !decimalPoint && !exponentMark)
            break;
        digits = digits || digit;
        point = point || decimalPoint;
        exponent = exponent || exponentMark;
        number += c;
    }
    // Drop a dangling exponent, sign or point ("7E", "7E-", "-") before converting.
    while (!number.isEmpty()) {
        bool ok = false;
        const double value = number.toDouble(&ok);
        if (ok && std::isfinite(value))
            return value;
        number.chop(1);
    }
    return 0;
}

ReplyVerdict readReply(const QString &reply) {
    using namespace ScoreProtocol;
    ReplyVerdict verdict;
    const auto has = [&reply](const char *marker) { return reply.contains(QLatin1String(marker)); };
    if (has(HandledMarker)) {
        verdict.outcome = reply_outcome::NoStatus;
        if (has(ErrorMarker)) {
            verdict.outcome = reply_outcome::ServerError;
        } else if (has(AlreadyListedMarker)) {
            verdict.outcome = reply_outcome::AlreadyListed;
        } else if (has(InfoMarker)) {
            verdict.outcome = reply_outcome::NoticeOnly;
        } else if (has(PlaceMarker)) {
            const qsizetype at = reply.indexOf(QLatin1String(PlaceMarker)) + qsizetype(qstrlen(PlaceMarker));
            const double place = leadingNumber(reply.mid(at));
            if (place > ListedPlaces) {
                verdict.outcome = reply_outcome::NotInTheList;
            } else {
                verdict.outcome = reply_outcome::Placed;
                verdict.place = placeOf(place);
            }
        }
    }
    verdict.noticeEnglish = notice(reply, EnglishNoticeStart, EnglishNoticeEnd);
    verdict.noticeSerbian = notice(reply, SerbianNoticeStart, SerbianNoticeEnd);
    return verdict;
}
