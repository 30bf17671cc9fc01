// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// This column list is shared by both databases and both schema versions. In version 1, %1 is "
// UNIQUE" on game and %2 is empty. In version 2, %1 is empty and %2 holds the table-wide unique
// constraint. The id column is left out because its type differs by database.
const char Columns[] = "name TEXT NOT NULL, "
                       "score INTEGER NOT NULL, "
                       "game INTEGER NOT NULL%1, "
                       "version INTEGER NOT NULL, "
                       "language TEXT NOT NULL, "
                       "submitted_at TEXT NOT NULL, "
                       "client_address TEXT NOT NULL%2";
// Orders the list by score, highest first, with the lower id ahead on a tie. It is created again
// after the SQLite copy, because dropping the old table drops its index too.
const char RankIndex[] = "CREATE INDEX scores_by_rank ON scores (score DESC, id)";

// Version 2: a result is the same only with the same game, score and name.
// Game numbers are drawn at random, so two players' games may share one.
QStringList sameResultStep(DatabaseAddress::Kind kind) {
    // PostgreSQL gives the column's UNIQUE from version 1 the default name table_column_key, so it
    // can be dropped as scores_game_key.
    if (kind == DatabaseAddress::Kind::PostgreSQL)
        return {QStringLiteral("ALTER TABLE scores DROP CONSTRAINT scores_game_key"),
                QStringLiteral("ALTER TABLE scores ADD CONSTRAINT scores_same_result UNIQUE (game, score, name)")};
    // SQLite changes no constraint in place: the table is copied, keeping its ids.
    return {QStringLiteral("CREATE TABLE scores_v2 (id INTEGER PRIMARY KEY AUTOINCREMENT, %1)")
                .arg(QLatin1String(Columns).arg(QString(), QStringLiteral(", UNIQUE (game, score, name)"))),
            QStringLiteral("INSERT INTO scores_v2 (id, name, score, game, version, language, submitted_at, "
                           "client_address) SELECT id, name, score, game, version, language, submitted_at, "
                           "client_address FROM scores"),
            QStringLiteral("DROP TABLE scores"), QStringLiteral("ALTER TABLE scores_v2 RENAME TO scores"),
            QLatin1String(RankIndex)};
}

// The statements of each step by database kind.
QStringList stepStatements(int version, DatabaseAddress::Kind kind) {
    // With either key, ids only grow, so the rank index puts the earlier-stored of two equal
    // scores first.
    const QString key = kind == DatabaseAddress::Kind::SQLite
                            ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                            : QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY");
    switch (version) {
    case 1:
        return {QStringLiteral("CREATE TABLE scores (id %1, %2)")
                    .arg(key, QLatin1String(Columns).arg(QStringLiteral(" UNIQUE"), QString())),
                QLatin1String(RankIndex)};
    case 2:
        return sameResultStep(kind);
    default:
        // Asking for a version that has no step gives no statements. migrate only asks for steps 1
        // to CurrentVersion.
        return {};
    }
}

// On failure the driver's error text goes to *problem, so problem must not be null.
bool run(QSqlDatabase &database, const QString &statement, QString *problem) {
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    *problem = query.lastError().text();
    return false;
}

// Rolls back everything since the transaction began, including steps already run, so a failed
// upgrade leaves the previous version in place.
Schema::Readiness failed(QSqlDatabase &database) {
    database.rollback();
    return Schema::Readiness::Failed;
}

} // namespace

Schema::Readiness Schema::migrate(QSqlDatabase &database, DatabaseAddress::Kind kind, QString *problem) {
    if (!database.transaction()) {
        *problem = database.lastError().text();
        return Readiness::Failed;
    }
    // Servers starting together on one PostgreSQL take turns: two creating
    // the same table at once would fail one of them.
    if (kind == DatabaseAddress::Kind::PostgreSQL &&
        !run(database, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('zandrel-scores schema'))"), problem))
        return failed(database);
    if (!run(database, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"), problem))
        return failed(database);

    QSqlQuery read(database);
    if (!read.exec(QStringLiteral("SELECT version FROM schema_version"))) {
        *problem = read.lastError().text();
        return failed(database);
    }
    // A database without a row is read as version 0, so every step runs. Whether a row exists also
    // picks UPDATE or INSERT below.
    const bool numbered = read.next();
    const int version = numbered ? read.value(0).toInt() : 0;
    // Releases the result set before the next statements run on the same connection.
    read.finish();

    if (version > CurrentVersion) {
        *problem = QStringLiteral("the database holds schema version %1; this server knows up to %2")
                       .arg(version)
                       .arg(CurrentVersion);
        database.rollback();
        return Readiness::TooNew;
    }
    if (version == CurrentVersion)
        return database.commit() ? Readiness::Ready : failed(database);

    // For example, a database at version 1 runs only step 2. An empty one runs step 1, which
    // creates the table with a unique game, then step 2, which swaps that for uniqueness on game,
    // score and name.
    for (int step = version + 1; step <= CurrentVersion; ++step) {
        for (const QString &statement : stepStatements(step, kind)) {
            if (!run(database, statement, problem))
                return failed(database);
        }
    }
    QSqlQuery write(database);
    write.prepare(numbered ? QStringLiteral("UPDATE schema_version SET version = ?")
                           : QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
    write.addBindValue(CurrentVersion);
    if (!write.exec()) {
        *problem = write.lastError().text();
        return failed(database);
    }
    if (!database.commit()) {
        *problem = database.lastError().text();
        return failed(database);
    }
    return Readiness::Ready;
}
