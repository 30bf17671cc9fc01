// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "server_options.h"

#include <QCommandLineParser>
#include <QUrl>

#ifndef ZANDREL_SCORES_VERSION
// Only when the build defines no version of its own does --version print this one.
#define ZANDREL_SCORES_VERSION "0"
#endif

namespace {

// The returned options keep their default settings and database, so a caller must look at action
// before using anything but message.
ServerOptions failure(const QString &message) {
    ServerOptions options;
    options.action = ServerOptions::Action::Fail;
    options.message = message;
    return options;
}

bool readListen(const QString &text, ServerSettings &settings) {
    // "127.0.0.1:8080", "[::1]:8080" or "0.0.0.0:0" (any free port).
    const QUrl url(QStringLiteral("http://") + text, QUrl::StrictMode);
    if (!url.isValid() || url.port() < 0 || !url.path().isEmpty() || url.hasQuery() || !url.userInfo().isEmpty())
        return false;
    // Only a literal address is taken and no name is looked up: "localhost:8080" gives a null
    // address and is refused.
    const QHostAddress address(url.host());
    if (address.isNull())
        return false;
    settings.address = address;
    settings.port = quint16(url.port());
    return true;
}

// Both bounds are inclusive, and value is written only when the whole text is a number within
// them. Empty text, letters or a number too large for qint64 make toLongLong report failure. With
// bounds 512 and 1048576, "511" is refused and "512" taken.
bool readCount(const QString &text, qint64 lowest, qint64 highest, qint64 &value) {
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < lowest || number > highest)
        return false;
    value = number;
    return true;
}

} // namespace

// The checks run in a fixed order and the first problem wins: parse errors, then help, then
// version, then stray arguments, then each value in turn. Each failure returns at once with action
// Fail and a message naming the option.
ServerOptions parseServerOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Keeps the web list of the 100 best Zandrel Redid results: takes the game's submissions and "
                       "serves the list as web pages."));
    // Help is handled like any other option, so the parser neither prints nor exits: the help text
    // comes back in message for the caller to show.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
    // An option with a default always yields text from value(), so every reader below gets
    // something to check even when the option was not given.
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Address and port to listen on (default 127.0.0.1:8080)."),
                                    QStringLiteral("address:port"), QStringLiteral("127.0.0.1:8080"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("sqlite:PATH (default sqlite:scores.db, created on first run) or "
                       "postgresql://user@host:port/database; give a PostgreSQL password through PGPASSWORD "
                       "or a password file, not here."),
        QStringLiteral("address"), QStringLiteral("sqlite:scores.db"));
    const QCommandLineOption limit(QStringLiteral("limit"),
                                   QStringLiteral("Submissions a client address may make a minute (default 10; "
                                                  "0: no limit)."),
                                   QStringLiteral("count"), QStringLiteral("10"));
    const QCommandLineOption maximumBytes(QStringLiteral("max-request-bytes"),
                                          QStringLiteral("Largest request taken (default 8192)."),
                                          QStringLiteral("bytes"), QStringLiteral("8192"));
    const QCommandLineOption englishNotice(QStringLiteral("notice-eng"),
                                           QStringLiteral("A notice the game shows English players with every reply."),
                                           QStringLiteral("text"));
    const QCommandLineOption serbianNotice(QStringLiteral("notice-srp"),
                                           QStringLiteral("A notice the game shows Serbian players with every reply."),
                                           QStringLiteral("text"));
    const QCommandLineOption trustedProxy(
        QStringLiteral("trusted-proxy"),
        QStringLiteral("Address of your own reverse proxy: only its X-Forwarded-For header is believed."),
        QStringLiteral("address"));
    const QCommandLineOption maximumConnections(
        QStringLiteral("max-connections"),
        QStringLiteral("Connections open at once; more are answered 503 and closed (default 512). Keep it well "
                       "below the process's limit of open files."),
        QStringLiteral("count"), QStringLiteral("512"));
    const QCommandLineOption maximumConnectionsPerAddress(
        QStringLiteral("max-connections-per-address"),
        QStringLiteral("Connections open at once from one client address (default 32); more are answered 503 and "
                       "closed. The --trusted-proxy address has no such cap."),
        QStringLiteral("count"), QStringLiteral("32"));
    const QCommandLineOption idleTimeout(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Seconds a kept-open connection may stay silent before it is closed (default 30)."),
        QStringLiteral("seconds"), QStringLiteral("30"));
    const QCommandLineOption headerTimeout(
        QStringLiteral("header-timeout"),
        QStringLiteral("Seconds within which a request's header must arrive whole, from the opening of the "
                       "connection or, on a kept-open one, from the request's first byte (default 10)."),
        QStringLiteral("seconds"), QStringLiteral("10"));
    const QCommandLineOption networkThreads(QStringLiteral("network-threads"),
                                            QStringLiteral("Threads that serve the connections (default 2)."),
                                            QStringLiteral("count"), QStringLiteral("2"));
    parser.addOptions({help, version, listen, database, limit, maximumBytes, englishNotice, serbianNotice, trustedProxy,
                       maximumConnections, maximumConnectionsPerAddress, idleTimeout, headerTimeout, networkThreads});

    // parse() only reports an unknown option or a missing value through errorText(); unlike
    // process(), it does not end the program.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // Help is checked before any value is read, so "--help --limit x" still shows the help, and it
    // wins over --version too.
    if (parser.isSet(help)) {
        ServerOptions options;
        options.action = ServerOptions::Action::ShowHelp;
        options.message = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        ServerOptions options;
        options.action = ServerOptions::Action::ShowVersion;
        options.message = QStringLiteral("zandrel-scores ") + QLatin1String(ZANDREL_SCORES_VERSION);
        return options;
    }
    // Any positional argument is refused, and the message names only the first.
    if (!parser.positionalArguments().isEmpty())
        return failure(QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));

    ServerOptions options;
    if (!readListen(parser.value(listen), options.settings))
        return failure(QStringLiteral("--listen takes address:port, such as 127.0.0.1:8080"));

    QString problem;
    const std::optional<DatabaseAddress> address = parseDatabaseAddress(parser.value(database), &problem);
    if (!address)
        return failure(QStringLiteral("--database: ") + problem);
    options.database = *address;

    // One count serves every numeric option in turn; each read either overwrites it with a checked
    // value or returns, so a value from an earlier option never reaches a later setting.
    qint64 count = 0;
    // The upper bound keeps the int cast below exact, and 0 is the one value below the other
    // counts' floor of 1.
    if (!readCount(parser.value(limit), 0, 1'000'000, count))
        return failure(QStringLiteral("--limit takes a whole number from 0 up"));
    options.settings.submissionsPerMinute = int(count);
    // 1 << 20 is 1048576, the top named in the message.
    if (!readCount(parser.value(maximumBytes), 512, 1 << 20, count))
        return failure(QStringLiteral("--max-request-bytes takes a whole number from 512 to 1048576"));
    options.settings.maximumRequestBytes = count;
    if (!readCount(parser.value(maximumConnections), 1, 1'000'000, count))
        return failure(QStringLiteral("--max-connections takes a whole number from 1 to 1000000"));
    options.settings.maximumConnections = int(count);
    if (!readCount(parser.value(maximumConnectionsPerAddress), 1, 1'000'000, count))
        return failure(QStringLiteral("--max-connections-per-address takes a whole number from 1 to 1000000"));
    options.settings.maximumConnectionsPerAddress = int(count);
    // Both timeouts are whole seconds from 1 to 3600 and become std::chrono::seconds unchanged, so
    // 30 gives a 30-second idle limit.
    if (!readCount(parser.value(idleTimeout), 1, 3600, count))
        return failure(QStringLiteral("--idle-timeout takes a whole number of seconds from 1 to 3600"));
    options.settings.idleTimeout = std::chrono::seconds(count);
    if (!readCount(parser.value(headerTimeout), 1, 3600, count))
        return failure(QStringLiteral("--header-timeout takes a whole number of seconds from 1 to 3600"));
    options.settings.headerTimeout = std::chrono::seconds(count);
    if (!readCount(parser.value(networkThreads), 1, 64, count))
        return failure(QStringLiteral("--network-threads takes a whole number from 1 to 64"));
    options.settings.networkThreads = int(count);

    // Both notices are read even when absent, as empty strings; noticeProblem judges the pair and
    // gives back a message only when one is unusable.
    options.settings.notices = {parser.value(englishNotice), parser.value(serbianNotice)};
    if (const std::optional<QString> noticeFault = noticeProblem(options.settings.notices))
        return failure(*noticeFault);

    // Without the option, trustedProxy keeps its default; with it, a host name or malformed text
    // gives a null address and is refused.
    if (parser.isSet(trustedProxy)) {
        const QHostAddress proxy(parser.value(trustedProxy));
        if (proxy.isNull())
            return failure(QStringLiteral("--trusted-proxy takes an address, such as 127.0.0.1"));
        options.settings.trustedProxy = proxy;
    }
    // Nothing set action here, so it is still the default Run.
    return options;
}
