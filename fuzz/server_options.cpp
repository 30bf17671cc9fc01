// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The score server's command line as an operator may give it, here or
// through the service's variables: what it starts with stays within the
// limits its help names, and the notices it takes go out with every reply
// so that the game, reading that reply, gets the verdict the server meant
// and each notice whole.
//
// Input: the arguments after the program's name, separated by NUL bytes,
// each read as UTF-8.

#include "server_options.h"
#include "fuzz_check.h"
#include "protocol/score_protocol.h"
#include "reply_text.h"
#include "scores/reply_reading.h"
#include "utf8_text.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace {

QStringList argumentsOf(const uint8_t *data, size_t size) {
    QStringList arguments{QStringLiteral("zandrel-scores")};
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!bytes.isEmpty()) {
        for (const QByteArray &argument : bytes.split('\0'))
            arguments << utf8Text(argument);
    }
    return arguments;
}

void checkSettings(const ServerSettings &s) {
    using std::chrono::seconds;
    FUZZ_CHECK(!s.address.isNull());
    FUZZ_CHECK(s.submissionsPerMinute >= 0 && s.submissionsPerMinute <= 1'000'000);
    FUZZ_CHECK(s.maximumRequestBytes >= 512 && s.maximumRequestBytes <= 1 << 20);
    FUZZ_CHECK(s.maximumConnections >= 1 && s.maximumConnectionsPerAddress >= 1);
    FUZZ_CHECK(s.idleTimeout >= seconds(1) && s.idleTimeout <= seconds(3600));
    FUZZ_CHECK(s.headerTimeout >= seconds(1) && s.headerTimeout <= seconds(3600));
    FUZZ_CHECK(s.networkThreads >= 1 && s.networkThreads <= 64);
    FUZZ_CHECK(!s.trustedProxy || !s.trustedProxy->isNull());
}

void checkDatabase(const DatabaseAddress &database) {
    if (database.kind == DatabaseAddress::Kind::SQLite) {
        FUZZ_CHECK(!database.path.isEmpty());
        return;
    }
    FUZZ_CHECK(!database.host.isEmpty());
    FUZZ_CHECK(!database.database.isEmpty() && !database.database.contains(QLatin1Char('/')));
    // The driver splits the options at ";" and "=": nothing else may get in.
    static const QRegularExpression plain(
        QStringLiteral("^connect_timeout=[A-Za-z0-9_.-]+(;(sslmode|application_name)=[A-Za-z0-9_.-]+)*$"));
    FUZZ_CHECK(plain.match(database.connectOptions).hasMatch());
}

// What the game reads from a notice the server sends: the notice itself,
// after the line break the server puts before one that has none.
QString noticeAsRead(const QString &notice) {
    if (notice.isEmpty())
        return {};
    const bool opensWithBreak = notice.startsWith(QLatin1Char('\n')) || notice.startsWith(QLatin1Char('\r'));
    return throughUtf8(opensWithBreak ? notice : QLatin1Char('\n') + notice);
}

void checkReply(const QString &reply, const Notices &notices, int16_t outcome, int16_t place) {
    // The reply goes out as UTF-8, and the game decodes it so.
    const ReplyVerdict verdict = readReply(throughUtf8(reply));
    FUZZ_CHECK(verdict.outcome == outcome);
    FUZZ_CHECK(verdict.place == place);
    FUZZ_CHECK(verdict.noticeEnglish == noticeAsRead(notices.english));
    FUZZ_CHECK(verdict.noticeSerbian == noticeAsRead(notices.serbian));
}

void checkReplies(const Notices &notices) {
    using namespace reply_outcome;
    checkReply(errorReply(notices), notices, ServerError, 0);
    checkReply(alreadyListedReply(notices), notices, AlreadyListed, 0);
    for (int16_t place : {1, 7, ScoreProtocol::ListedPlaces})
        checkReply(placeReply(place, notices), notices, Placed, place);
    for (qint64 place : {qint64(ScoreProtocol::ListedPlaces) + 1, qint64(1) << 40})
        checkReply(placeReply(place, notices), notices, NotInTheList, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const ServerOptions options = parseServerOptions(argumentsOf(data, size));
    switch (options.action) {
    case ServerOptions::Action::Run:
        checkSettings(options.settings);
        checkDatabase(options.database);
        FUZZ_CHECK(!noticeProblem(options.settings.notices));
        checkReplies(options.settings.notices);
        break;
    case ServerOptions::Action::ShowHelp:
    case ServerOptions::Action::ShowVersion:
    case ServerOptions::Action::Fail:
        FUZZ_CHECK(!options.message.isEmpty());
        break;
    }
    return 0;
}
