// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database_address.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Unless told otherwise, give up on an unreachable server quickly: every
// request waits while the server tries.
constexpr int DefaultConnectTimeoutSeconds = 3;

// host goes into address.host; the only other keys allowed are connect_timeout, sslmode and
// application_name. For example, "?sslmode=require&application_name=scores" gives
// "connect_timeout=3;sslmode=require;application_name=scores". A repeated connect_timeout keeps
// its last value, while a repeated sslmode or application_name is appended once per occurrence.
std::optional<QString> connectOptions(const QUrlQuery &query, DatabaseAddress &address, QString *problem) {
    static const QRegularExpression safeValue(QStringLiteral("^[A-Za-z0-9_.-]+$"));
    // An absolute path of plain characters; a lone "/" also matches.
    static const QRegularExpression socketFolder(QStringLiteral("^/[A-Za-z0-9_./-]*$"));
    QString timeout = QString::number(DefaultConnectTimeoutSeconds);
    QStringList options;
    // Values are checked after percent-decoding, so an encoded ";" or "=" still fails safeValue.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        // A socket folder instead of the network: ?host=/run/postgresql
        if (key == QLatin1String("host")) {
            if (!socketFolder.match(value).hasMatch()) {
                *problem = QStringLiteral("the host option names a socket folder: ?host=/run/postgresql");
                return std::nullopt;
            }
            // This replaces the host taken from the URL; describe then prints localhost with this
            // folder as ?host=.
            address.host = value;
            continue;
        }
        if (key != QLatin1String("connect_timeout") && key != QLatin1String("sslmode") &&
            key != QLatin1String("application_name")) {
            *problem = QStringLiteral("unknown database option \"%1\"").arg(key);
            return std::nullopt;
        }
        // The options are joined with ";" and "=" for the driver: keep values plain.
        if (!safeValue.match(value).hasMatch()) {
            *problem = QStringLiteral("database option \"%1\" has an unusable value").arg(key);
            return std::nullopt;
        }
        if (key == QLatin1String("connect_timeout"))
            timeout = value;
        else
            options << key + QLatin1Char('=') + value;
    }
    // Prepended so connect_timeout comes first, whether it came from the default or from the
    // query.
    options.prepend(QStringLiteral("connect_timeout=") + timeout);
    return options.join(QLatin1Char(';'));
}

std::optional<DatabaseAddress> postgresAddress(const QString &text, QString *problem) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        *problem = QStringLiteral("a PostgreSQL address reads postgresql://user@host:port/database");
        return std::nullopt;
    }
    DatabaseAddress address;
    address.kind = DatabaseAddress::Kind::PostgreSQL;
    address.host = url.host();
    // 5432 when the URL gives no port.
    address.port = url.port(5432);
    if (!url.password().isEmpty()) {
        *problem = QStringLiteral("a password in the address would show in the process list; leave it out and give "
                                  "it through PGPASSWORD or the password file (~/.pgpass)");
        return std::nullopt;
    }
    address.user = url.userName(QUrl::FullyDecoded);
    // The path "/scores" gives "scores". An empty path, or one with more segments such as "/a/b",
    // is rejected below.
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    if (address.database.isEmpty() || address.database.contains(QLatin1Char('/'))) {
        *problem = QStringLiteral("a PostgreSQL address names one database: postgresql://user@host:port/database");
        return std::nullopt;
    }
    // On failure connectOptions has already set *problem.
    const std::optional<QString> options = connectOptions(QUrlQuery(url), address, problem);
    if (!options)
        return std::nullopt;
    address.connectOptions = *options;
    return address;
}

} // namespace

QString DatabaseAddress::describe() const {
    if (kind == Kind::SQLite)
        return QStringLiteral("sqlite:") + path;
    const bool socket = host.startsWith(QLatin1Char('/'));
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    text += (socket ? QStringLiteral("localhost") : host) + QLatin1Char(':') + QString::number(port) +
            QLatin1Char('/') + database;
    if (socket)
        text += QStringLiteral("?host=") + host;
    return text;
}

std::optional<DatabaseAddress> parseDatabaseAddress(const QString &text, QString *problem) {
    if (text.startsWith(QLatin1String("sqlite:"))) {
        DatabaseAddress address;
        // sizeof counts the terminating NUL, so subtracting 1 gives the 7-character prefix:
        // "sqlite:scores.db" yields "scores.db".
        address.path = text.mid(int(sizeof("sqlite:")) - 1);
        if (address.path.isEmpty()) {
            *problem = QStringLiteral("an SQLite address names a file: sqlite:scores.db");
            return std::nullopt;
        }
        return address;
    }
    // Both scheme spellings are parsed the same way.
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://")))
        return postgresAddress(text, problem);
    *problem = QStringLiteral("the database is sqlite:PATH or postgresql://user@host:port/database");
    return std::nullopt;
}
