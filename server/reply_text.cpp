// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reply_text.h"

#include "protocol/score_protocol.h"

namespace {

// The game shows a notice right after its own message, with nothing between:
// a notice that does not open with a line break of its own gets one, so it
// starts on a line of its own.
QString onItsOwnLine(const QString &notice) {
    const bool opensWithBreak = notice.startsWith(QLatin1Char('\n')) || notice.startsWith(QLatin1Char('\r'));
    return opensWithBreak ? notice : QLatin1Char('\n') + notice;
}

QString withNotices(QString reply, const Notices &notices) {
    if (!notices.english.isEmpty()) {
        reply += QLatin1String(ScoreProtocol::EnglishNoticeStart) + onItsOwnLine(notices.english) +
                 QLatin1String(ScoreProtocol::EnglishNoticeEnd);
    }
    if (!notices.serbian.isEmpty()) {
        reply += QLatin1String(ScoreProtocol::SerbianNoticeStart) + onItsOwnLine(notices.serbian) +
                 QLatin1String(ScoreProtocol::SerbianNoticeEnd);
    }
    return reply;
}

QString handled(const char *status) { return QLatin1String(ScoreProtocol::HandledMarker) + QLatin1String(status); }

} // namespace

std::optional<QString> noticeProblem(const Notices &notices) {
    // The game looks for every marker anywhere in the reply, so a notice must
    // hold none of them; "###" alone already starts every status marker.
    const char *forbidden[] = {"###", ScoreProtocol::EnglishNoticeStart, ScoreProtocol::EnglishNoticeEnd,
                               ScoreProtocol::SerbianNoticeStart, ScoreProtocol::SerbianNoticeEnd};
    for (const QString &notice : {notices.english, notices.serbian}) {
        for (const char *marker : forbidden) {
            if (notice.contains(QLatin1String(marker)))
                return QStringLiteral("a notice may not contain \"%1\"").arg(QLatin1String(marker));
        }
    }
    return std::nullopt;
}

QString errorReply(const Notices &notices) { return withNotices(handled(ScoreProtocol::ErrorMarker), notices); }

QString alreadyListedReply(const Notices &notices) {
    return withNotices(handled(ScoreProtocol::AlreadyListedMarker), notices);
}

QString placeReply(qint64 place, const Notices &notices) {
    return withNotices(handled(ScoreProtocol::PlaceMarker) + QString::number(place), notices);
}
