// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reply_text.h"

#include "protocol/score_protocol.h"

#include <array>

namespace {

// The game shows a notice right after its own message, with nothing between:
// a notice that does not open with a line break of its own gets one, so it
// starts on a line of its own.
QString onItsOwnLine(const QString &notice) {
    const bool opensWithBreak = notice.startsWith(QLatin1Char('\n')) || notice.startsWith(QLatin1Char('\r'));
    return opensWithBreak ? notice : QLatin1Char('\n') + notice;
}

// A notice of each language, with the markers that go around it.
struct NoticeSection {
    const QString &notice;
    const char *start;
    const char *end;
};

std::array<NoticeSection, 2> sectionsOf(const Notices &notices) {
    using namespace ScoreProtocol;
    return {{{notices.english, EnglishNoticeStart, EnglishNoticeEnd},
             {notices.serbian, SerbianNoticeStart, SerbianNoticeEnd}}};
}

// A notice as it goes out, between its markers.
QString sent(const NoticeSection &section) {
    return QLatin1String(section.start) + onItsOwnLine(section.notice) + QLatin1String(section.end);
}

QString withNotices(QString reply, const Notices &notices) {
    for (const NoticeSection &section : sectionsOf(notices)) {
        if (!section.notice.isEmpty())
            reply += sent(section);
    }
    return reply;
}

QString handled(const char *status) { return QLatin1String(ScoreProtocol::HandledMarker) + QLatin1String(status); }

} // namespace

std::optional<QString> noticeProblem(const Notices &notices) {
    using namespace ScoreProtocol;
    const char *noticeMarkers[] = {EnglishNoticeStart, EnglishNoticeEnd, SerbianNoticeStart, SerbianNoticeEnd};
    // The game looks for every marker anywhere in the reply, so a notice must
    // hold none of them; "###" alone already starts every status marker.
    for (const QString &notice : {notices.english, notices.serbian}) {
        if (notice.contains(QLatin1String("###")))
            return QStringLiteral("a notice may not contain \"###\"");
        for (const char *marker : noticeMarkers) {
            if (notice.contains(QLatin1String(marker)))
                return QStringLiteral("a notice may not contain \"%1\"").arg(QLatin1String(marker));
        }
    }
    // Nor may a notice end with the beginning of a notice marker: the end
    // marker after it would complete that marker, and the game, which takes
    // the first of each, would cut the notice short there or find the other
    // language's notice inside it.
    for (const NoticeSection &section : sectionsOf(notices)) {
        if (section.notice.isEmpty())
            continue;
        const QString text = sent(section);
        for (const char *marker : noticeMarkers) {
            const qsizetype once = marker == section.start || marker == section.end ? 1 : 0;
            if (text.count(QLatin1String(marker)) != once)
                return QStringLiteral("a notice may not end with the beginning of \"%1\"").arg(QLatin1String(marker));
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
