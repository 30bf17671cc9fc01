// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score list's reply as any web site may send it, cut where the web
// client stops reading and decoded as the client decodes it: the verdict is
// one of the known outcomes, a place is within the listed places, and a
// notice is exactly the text between its markers. Markers and numbers are
// plain ASCII, so the verdict must not depend on how the rest is encoded.

#include "fuzz_check.h"
#include "platform/qt_web_client.h"
#include "protocol/score_protocol.h"
#include "scores/reply_reading.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace {

void checkNotice(const QString &reply, const QString &notice, const char *start, const char *end) {
    if (notice.isEmpty())
        return;
    const qsizetype at = reply.indexOf(QLatin1String(start));
    FUZZ_CHECK(at >= 0);
    FUZZ_CHECK(reply.mid(at + qsizetype(qstrlen(start)), notice.size()) == notice);
    FUZZ_CHECK(!notice.contains(QLatin1String(end)));
}

void checkVerdict(const QString &reply, const ReplyVerdict &verdict) {
    using namespace reply_outcome;
    const bool handled = reply.contains(QLatin1String(ScoreProtocol::HandledMarker));
    switch (verdict.outcome) {
    case NotHandled:
        FUZZ_CHECK(!handled);
        break;
    case ServerError:
    case AlreadyListed:
    case NoticeOnly:
    case NotInTheList:
    case NoStatus:
        FUZZ_CHECK(handled);
        break;
    case Placed:
        FUZZ_CHECK(handled);
        FUZZ_CHECK(verdict.place >= 0 && verdict.place <= ScoreProtocol::ListedPlaces);
        break;
    default:
        FUZZ_CHECK(!"an outcome the result window does not know");
    }
    if (verdict.outcome != Placed)
        FUZZ_CHECK(verdict.place == 0);
    checkNotice(reply, verdict.noticeEnglish, ScoreProtocol::EnglishNoticeStart, ScoreProtocol::EnglishNoticeEnd);
    checkNotice(reply, verdict.noticeSerbian, ScoreProtocol::SerbianNoticeStart, ScoreProtocol::SerbianNoticeEnd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data),
                                                    qsizetype(std::min<size_t>(size, QtWebClient::kDefaultMaxBody)));
    const QString asUtf8 = QString::fromUtf8(body);
    const ReplyVerdict verdict = readReply(asUtf8);
    checkVerdict(asUtf8, verdict);

    const QString asLatin1 = QString::fromLatin1(body);
    const ReplyVerdict other = readReply(asLatin1);
    checkVerdict(asLatin1, other);
    FUZZ_CHECK(other.outcome == verdict.outcome);
    FUZZ_CHECK(other.place == verdict.place);
    return 0;
}
