// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_list_database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString ConnectionName = QStringLiteral("score-list-bench");

// The rows come from the database itself, a million in seconds instead of a
// million round trips; scores spread over the range the clients submit in.
QString preloadStatement(const QString &driver, qint64 rows) {
    // Reduced first: PostgreSQL's series are 32-bit. QString::arg fills only "%" followed by a digit, so the modulo
    // stays.
    const QString insert =
        QStringLiteral("INSERT INTO scores (name, score, game, version, language, submitted_at, "
                       "client_address) SELECT 'player ' || i, 1 + (i % 100000) * 7919 % 100000, %1 + i, "
                       "20007, 'eng', '2026-01-01T12:00:00.000Z', '192.0.2.1' FROM ")
            .arg(ScoreListDatabase::FirstPreloadedGame);
    if (driver == QLatin1String("QPSQL"))
        return insert + QStringLiteral("generate_series(1, %1) AS i").arg(rows);
    return insert + QStringLiteral("(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                   "SELECT i FROM n)")
                        .arg(rows);
}

bool run(QSqlDatabase &database, const QString &statement, QString *problem) {
    QSqlQuery query(database);
    if (query.exec(statement))
        return true;
    *problem = query.lastError().text();
    return false;
}

} // namespace

bool ScoreListDatabase::withDatabase(const std::function<bool(QSqlDatabase &)> &work, QString *problem) const {
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(driver_, ConnectionName);
        setUp_(database);
        if (database.open())
            done = work(database);
        else
            *problem = database.lastError().text();
        database.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
    return done;
}

bool ScoreListDatabase::preload(qint64 rows, QString *problem) const {
    return withDatabase(
        [&](QSqlDatabase &database) {
            if (!run(database, preloadStatement(driver_, rows), problem))
                return false;
            // A site that has grown to this size has had its statistics
            // gathered long since.
            return driver_ != QLatin1String("QPSQL") || run(database, QStringLiteral("VACUUM ANALYZE scores"), problem);
        },
        problem);
}

QHash<QString, ScoreListDatabase::Stored> ScoreListDatabase::rowsByName(const QString &prefix, QString *problem) const {
    QHash<QString, Stored> rows;
    withDatabase(
        [&](QSqlDatabase &database) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            query.prepare(
                QStringLiteral(
                    "SELECT name, COUNT(*), MAX(score) FROM scores WHERE substr(name, 1, %1) = ? GROUP BY name")
                    .arg(prefix.size()));
            query.addBindValue(prefix);
            if (!query.exec()) {
                *problem = query.lastError().text();
                return false;
            }
            while (query.next())
                rows.insert(query.value(0).toString(), {query.value(1).toInt(), query.value(2).toInt()});
            return true;
        },
        problem);
    return rows;
}
