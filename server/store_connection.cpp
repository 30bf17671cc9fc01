// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_connection.h"

#include "schema.h"

#include <QAtomicInt>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

QString uniqueConnectionName() {
    static QAtomicInt next;
    return QStringLiteral("scores-%1").arg(next.fetchAndAddRelaxed(1));
}

// Bringing a long list to a new schema copies or indexes all of it once, at
// start-up: far longer than any statement of the running server may take.
constexpr std::chrono::minutes SchemaAllowance{10};

// How often, in SQLite's virtual machine steps, a running statement looks
// at its deadline.
constexpr int StepsBetweenDeadlineChecks = 1000;

// A peer that vanished without a word (a pulled cable, a dead host) is
// noticed within some seconds even while a statement waits for its answer.
QString keepAliveOptions(std::chrono::milliseconds statementTimeout) {
    const qint64 unacknowledgedMs = std::max<qint64>(5000, 2 * statementTimeout.count());
    return QStringLiteral("keepalives=1;keepalives_idle=5;keepalives_interval=2;keepalives_count=3;"
                          "tcp_user_timeout=%1")
        .arg(unacknowledgedMs);
}

// The driver's own handle of an SQLite connection; null for any other.
sqlite3 *sqliteHandle(const QSqlDatabase &database) {
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

StoreConnection::StoreConnection(StoreOptions options) : options_(std::move(options)), name_(uniqueConnectionName()) {}

StoreConnection::~StoreConnection() {
    close();
    if (QSqlDatabase::contains(name_))
        QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase StoreConnection::database() const { return QSqlDatabase::database(name_, false); }

bool StoreConnection::ready() {
    if (connected_)
        return true;
    if (tooNew_)
        return false;
    // Tried whenever work arrives, with no pause after a failure: the work
    // that waits meanwhile is served by the next attempt all together.
    return connect();
}

bool StoreConnection::connect() {
    const DatabaseAddress &address = options_.address;
    const bool sqlite = address.kind == DatabaseAddress::Kind::SQLite;
    QSqlDatabase database =
        QSqlDatabase::contains(name_)
            ? QSqlDatabase::database(name_, false)
            : QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name_);
    if (!database.isValid()) {
        problem_ = QStringLiteral("the database driver is not installed");
        return false;
    }
    if (sqlite) {
        database.setDatabaseName(address.path);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.statementTimeout.count()));
    } else {
        database.setHostName(address.host);
        database.setPort(address.port);
        database.setUserName(address.user);
        database.setDatabaseName(address.database);
        database.setConnectOptions(address.connectOptions + QLatin1Char(';') +
                                   keepAliveOptions(options_.statementTimeout));
    }
    startClock();
    if (!database.open()) {
        problem_ = database.lastError().text();
        return false;
    }
    setUp(database);
    limitStatements(database, SchemaAllowance);
    const Schema::Readiness readiness = Schema::migrate(database, address.kind, &problem_);
    if (readiness != Schema::Readiness::Ready) {
        tooNew_ = readiness == Schema::Readiness::TooNew;
        database.close();
        return false;
    }
    limitStatements(database, options_.statementTimeout);
    connected_ = true;
    return true;
}

bool StoreConnection::writable() const {
    sqlite3 *connection = connected_ ? sqliteHandle(database()) : nullptr;
    return !connection || sqlite3_db_readonly(connection, "main") == 0;
}

void StoreConnection::setUp(QSqlDatabase &database) {
    QSqlQuery setup(database);
    if (options_.address.kind == DatabaseAddress::Kind::SQLite) {
        // Readers of the pages go on while a result is written.
        setup.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        // Every commit reaches the disk before its players are answered,
        // whatever this SQLite was built to do by default.
        setup.exec(QStringLiteral("PRAGMA synchronous=FULL"));
        // The busy timeout bounds a wait for a lock; this bounds the work.
        if (sqlite3 *connection = sqliteHandle(database))
            sqlite3_progress_handler(connection, StepsBetweenDeadlineChecks, &StoreConnection::pastDeadline, this);
    } else {
        // The server's own log has one line a request; PostgreSQL's chatter
        // ("already exists, skipping") would land in it too.
        setup.exec(QStringLiteral("SET client_min_messages TO WARNING"));
    }
    setup.finish();
}

void StoreConnection::limitStatements(QSqlDatabase &database, std::chrono::milliseconds limit) {
    if (options_.address.kind == DatabaseAddress::Kind::PostgreSQL)
        QSqlQuery(database).exec(QStringLiteral("SET statement_timeout = %1").arg(limit.count()));
    startClock(limit);
}

int StoreConnection::pastDeadline(void *connection) {
    return std::chrono::steady_clock::now() > static_cast<StoreConnection *>(connection)->deadline_ ? 1 : 0;
}

void StoreConnection::startClock() { startClock(options_.statementTimeout); }

void StoreConnection::startClock(std::chrono::milliseconds limit) {
    deadline_ = std::chrono::steady_clock::now() + limit;
}

bool StoreConnection::execStatement(QSqlQuery &query) {
    startClock();
    if (query.exec())
        return true;
    problem_ = query.lastError().text();
    return false;
}

bool StoreConnection::beginTransaction() { return transactionStep(&QSqlDatabase::transaction); }

bool StoreConnection::commitTransaction() { return transactionStep(&QSqlDatabase::commit); }

bool StoreConnection::transactionStep(bool (QSqlDatabase::*step)()) {
    QSqlDatabase connection = database();
    startClock();
    if ((connection.*step)())
        return true;
    problem_ = connection.lastError().text();
    return false;
}

void StoreConnection::rollbackTransaction() {
    startClock();
    database().rollback();
}

bool StoreConnection::lost() {
    if (!connected_)
        return false;
    QSqlDatabase connection = database();
    if (connection.isOpen()) {
        QSqlQuery probe(connection);
        startClock();
        if (probe.exec(QStringLiteral("SELECT 1")))
            return false;
    }
    close();
    return true;
}

void StoreConnection::close() {
    connected_ = false;
    QSqlDatabase connection = database();
    if (connection.isValid())
        connection.close();
}
