// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_store.h"

#include "schema.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString uniqueConnectionName() {
    static QAtomicInt next;
    return QStringLiteral("scores-%1").arg(next.fetchAndAddRelaxed(1));
}

ScoreStore::MonotonicClock steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    };
}

// Stored results never collide on the game: a second one is simply not
// written, and no row comes back.
const char InsertStatement[] =
    "INSERT INTO scores (name, score, game, version, language, submitted_at, client_address) "
    "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (game) DO NOTHING RETURNING id";
const char PlaceStatement[] = "SELECT COUNT(*) FROM scores WHERE score > ? OR (score = ? AND id < ?)";
const char BestStatement[] = "SELECT name, score, submitted_at FROM scores ORDER BY score DESC, id ASC LIMIT ?";

} // namespace

ScoreStore::ScoreStore(Options options, MonotonicClock clock)
    : options_(std::move(options)), clock_(clock ? std::move(clock) : steadyClock()),
      connectionName_(uniqueConnectionName()) {}

ScoreStore::~ScoreStore() {
    {
        QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
        if (database.isValid())
            database.close();
    }
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

bool ScoreStore::open(QString *problem, bool *tooNew) {
    lastFailedConnect_.reset();
    const bool ok = ready();
    if (problem)
        *problem = problem_;
    if (tooNew)
        *tooNew = tooNew_;
    return ok;
}

bool ScoreStore::ready() {
    if (connected_)
        return true;
    if (tooNew_)
        return false;
    if (lastFailedConnect_ && clock_() - *lastFailedConnect_ < options_.reopenDelay)
        return false;
    if (connect())
        return true;
    lastFailedConnect_ = clock_();
    return false;
}

bool ScoreStore::connect() {
    const DatabaseAddress &address = options_.address;
    QSqlDatabase database =
        QSqlDatabase::contains(connectionName_)
            ? QSqlDatabase::database(connectionName_, false)
            : QSqlDatabase::addDatabase(address.kind == DatabaseAddress::Kind::SQLite ? QStringLiteral("QSQLITE")
                                                                                      : QStringLiteral("QPSQL"),
                                        connectionName_);
    if (!database.isValid()) {
        problem_ = QStringLiteral("the database driver is not installed");
        return false;
    }
    if (address.kind == DatabaseAddress::Kind::SQLite) {
        database.setDatabaseName(address.path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeout.count()));
    } else {
        database.setHostName(address.host);
        database.setPort(address.port);
        database.setUserName(address.user);
        database.setPassword(address.password);
        database.setDatabaseName(address.database);
        database.setConnectOptions(address.connectOptions);
    }
    if (!database.open()) {
        problem_ = database.lastError().text();
        return false;
    }
    QSqlQuery setup(database);
    if (address.kind == DatabaseAddress::Kind::SQLite) {
        // Readers of the pages go on while a result is written.
        setup.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    } else {
        // The server's own log has one line a request; PostgreSQL's chatter
        // ("already exists, skipping") would land in it too.
        setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
    setup.finish();
    const Schema::Readiness readiness = Schema::migrate(database, address.kind, &problem_);
    if (readiness != Schema::Readiness::Ready) {
        tooNew_ = readiness == Schema::Readiness::TooNew;
        database.close();
        return false;
    }
    connected_ = true;
    return true;
}

void ScoreStore::drop(const QString &problem) {
    problem_ = problem;
    connected_ = false;
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    if (database.isValid())
        database.close();
}

ScoreStore::Result ScoreStore::submit(const Submission &submission, const QString &clientAddress,
                                      const QDateTime &when) {
    Result result = submitOnce(submission, clientAddress, when);
    if (result.outcome == Outcome::Failed)
        result.problem = problem_;
    return result;
}

ScoreStore::Result ScoreStore::submitOnce(const Submission &submission, const QString &clientAddress,
                                          const QDateTime &when) {
    if (!ready())
        return {};
    QSqlDatabase database = QSqlDatabase::database(connectionName_, false);
    // The row and its place in one transaction: a result the game is not
    // told about is not kept either.
    if (!database.transaction()) {
        drop(database.lastError().text());
        return {};
    }
    const Result result = insertAndPlace(database, submission, clientAddress, when);
    if (result.outcome == Outcome::Failed) {
        database.rollback();
        drop(problem_);
        return result;
    }
    if (!database.commit()) {
        const QString problem = database.lastError().text();
        database.rollback();
        drop(problem);
        return {};
    }
    return result;
}

ScoreStore::Result ScoreStore::insertAndPlace(QSqlDatabase &database, const Submission &submission,
                                              const QString &clientAddress, const QDateTime &when) {
    QSqlQuery insert(database);
    insert.prepare(QLatin1String(InsertStatement));
    insert.addBindValue(submission.name);
    insert.addBindValue(submission.score);
    insert.addBindValue(submission.game);
    insert.addBindValue(submission.version);
    insert.addBindValue(submission.language);
    insert.addBindValue(when.toUTC().toString(Qt::ISODateWithMs));
    insert.addBindValue(clientAddress);
    if (!insert.exec())
        return failed(insert);
    if (!insert.next()) {
        // No row back: the game is listed already, unless the statement
        // failed while stepping.
        if (insert.lastError().isValid())
            return failed(insert);
        return {Outcome::AlreadyListed, 0, {}};
    }
    const qint64 id = insert.value(0).toLongLong();
    insert.finish();

    QSqlQuery place(database);
    place.prepare(QLatin1String(PlaceStatement));
    place.addBindValue(submission.score);
    place.addBindValue(submission.score);
    place.addBindValue(id);
    if (!place.exec() || !place.next())
        return failed(place);
    return {Outcome::Stored, place.value(0).toLongLong() + 1, {}};
}

ScoreStore::Result ScoreStore::failed(QSqlQuery &query) {
    problem_ = query.lastError().text();
    query.finish();
    return {};
}

std::optional<QList<ListedScore>> ScoreStore::best(int count) {
    if (!ready())
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connectionName_, false));
    query.setForwardOnly(true);
    query.prepare(QLatin1String(BestStatement));
    query.addBindValue(count);
    if (!query.exec()) {
        failed(query);
        drop(problem_);
        return std::nullopt;
    }
    QList<ListedScore> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
    if (query.lastError().isValid()) {
        failed(query);
        drop(problem_);
        return std::nullopt;
    }
    return rows;
}
