// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_store.h"

#include "protocol/score_protocol.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The same result (game, score and name) is written once: a second one is
// simply not written, and no row comes back.
const char Insert[] = "INSERT INTO scores (name, score, game, version, language, submitted_at, client_address) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (game, score, name) DO NOTHING";

// Who stands above a result, in the pages' order (an equal score lists the
// earlier first), counted no further than the game needs: each half walks
// the rank index and stops after the listed places, however long the list.
QString countAbove(const QString &score, const QString &id) {
    return QStringLiteral("(SELECT COUNT(*) FROM (SELECT 1 FROM scores WHERE score > %1 ORDER BY score DESC LIMIT %3) "
                          "AS higher) + (SELECT COUNT(*) FROM (SELECT 1 FROM scores WHERE score = %1 AND id < %2 "
                          "ORDER BY score DESC, id LIMIT %3) AS level)")
        .arg(score, id)
        .arg(ScoreProtocol::ListedPlaces);
}

// SQLite runs in the server's own process: the row and its place are two
// statements (the place binds the score twice, then the row's id).
const QString SQLiteInsert = QLatin1String(Insert) + QStringLiteral(" RETURNING id");
const QString SQLitePlace = QStringLiteral("SELECT ") + countAbove(QStringLiteral("?"), QStringLiteral("?"));
// PostgreSQL is a round trip away: one statement stores the row and counts
// its place. The count does not see the new row itself, nor needs to.
const QString PostgreSQLInsertAndPlace =
    QStringLiteral("WITH added AS (") + QLatin1String(Insert) + QStringLiteral(" RETURNING id, score) SELECT ") +
    countAbove(QStringLiteral("added.score"), QStringLiteral("added.id")) + QStringLiteral(" FROM added");

// A prepared statement is run many times in a group: each run binds all of
// its values afresh.
void bindAll(QSqlQuery &query, std::initializer_list<QVariant> values) {
    int position = 0;
    for (const QVariant &value : values)
        query.bindValue(position++, value);
}

const char BestStatement[] = "SELECT name, score, submitted_at FROM scores ORDER BY score DESC, id ASC LIMIT ?";

} // namespace

ScoreStore::ScoreStore(Options options) : connection_(std::move(options)) {}

bool ScoreStore::open(QString *problem, bool *tooNew) {
    bool ok = connection_.ready();
    if (ok && !connection_.writable()) {
        connection_.setProblem(QStringLiteral("the database file can be read but not written"));
        ok = false;
    }
    if (problem)
        *problem = connection_.problem();
    if (tooNew)
        *tooNew = connection_.tooNew();
    return ok;
}

template <typename Attempt> auto ScoreStore::retriedOnce(Attempt attempt) -> decltype(attempt()) {
    auto outcome = attempt();
    if (outcome || !connection_.lost())
        return outcome;
    return attempt();
}

QList<ScoreStore::Result> ScoreStore::submitGroup(const QList<Entry> &entries) {
    if (const std::optional<QList<Result>> results = retriedOnce([&] { return storeGroup(entries); }))
        return *results;
    // Reading may still work where writing does not (an SQLite file opened
    // while it could only be read): the next group gets a fresh connection
    // that sees the database as it is by then.
    connection_.close();
    return QList<Result>(entries.size(), Result{Outcome::Failed, 0, connection_.problem()});
}

ScoreStore::Result ScoreStore::submit(const Submission &submission, const QString &clientAddress,
                                      const QDateTime &when) {
    return submitGroup({{submission, clientAddress, when}}).constFirst();
}

std::optional<QList<ScoreStore::Result>> ScoreStore::storeGroup(const QList<Entry> &entries) {
    if (!connection_.ready() || !connection_.beginTransaction())
        return std::nullopt;
    const bool sqlite = connection_.kind() == DatabaseAddress::Kind::SQLite;
    QSqlDatabase database = connection_.database();
    QSqlQuery insert(database);
    QSqlQuery place(database);
    insert.prepare(sqlite ? SQLiteInsert : PostgreSQLInsertAndPlace);
    if (sqlite)
        place.prepare(SQLitePlace);
    QList<Result> results;
    for (const Entry &entry : entries) {
        const Submission &submission = entry.submission;
        bindAll(insert, {submission.name, submission.score, submission.game, submission.version, submission.language,
                         entry.when.toUTC().toString(Qt::ISODateWithMs), entry.clientAddress});
        if (!connection_.execStatement(insert))
            break;
        if (!insert.next()) {
            // No row back: the same result is listed already, unless the
            // statement failed while stepping.
            if (insert.lastError().isValid()) {
                connection_.setProblem(insert.lastError().text());
                break;
            }
            results.append({Outcome::AlreadyListed, 0, {}});
            continue;
        }
        QSqlQuery &counted = sqlite ? place : insert;
        if (sqlite) {
            const qint64 id = insert.value(0).toLongLong();
            insert.finish();
            bindAll(place, {submission.score, submission.score, id});
            if (!connection_.execStatement(place) || !place.next())
                break;
        }
        const qint64 above = std::min<qint64>(counted.value(0).toLongLong(), ScoreProtocol::ListedPlaces);
        counted.finish();
        results.append({Outcome::Stored, above + 1, {}});
    }
    // The rows and their places in one transaction: a result the game is not
    // told about is not kept either.
    if (results.size() == entries.size() && connection_.commitTransaction())
        return results;
    insert.finish();
    place.finish();
    connection_.rollbackTransaction();
    return std::nullopt;
}

std::optional<QList<ListedScore>> ScoreStore::best(int count) {
    return retriedOnce([&] { return readBest(count); });
}

void ScoreStore::checkpoint() {
    if (connection_.ready())
        QSqlQuery(connection_.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

std::optional<QList<ListedScore>> ScoreStore::readBest(int count) {
    if (!connection_.ready())
        return std::nullopt;
    QSqlQuery query(connection_.database());
    query.setForwardOnly(true);
    query.prepare(QLatin1String(BestStatement));
    bindAll(query, {count});
    if (!connection_.execStatement(query))
        return std::nullopt;
    QList<ListedScore> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
    if (query.lastError().isValid()) {
        connection_.setProblem(query.lastError().text());
        return std::nullopt;
    }
    return rows;
}
