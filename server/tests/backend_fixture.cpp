// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend_fixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

// A function-local static, so the one server per test program is reachable both from
// sharedPostgres and from the environment that resets it.
std::unique_ptr<ThrowawayPostgres> &postgresSlot() {
    static std::unique_ptr<ThrowawayPostgres> server;
    return server;
}

// Stops the private server at the end of the program, after the last test.
class PostgresEnvironment : public ::testing::Environment {
public:
    // Resetting runs the ThrowawayPostgres destructor, which stops the server and removes its
    // folder.
    void TearDown() override { postgresSlot().reset(); }
};

// Registered during static initialisation, before any test runs; googletest takes ownership of the
// environment.
[[maybe_unused]] ::testing::Environment *const environment =
    ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

// Counts from 1, so every test on the shared server gets a database name not used before in this
// run: scores_1, scores_2, and so on.
int nextDatabaseNumber() {
    static int next = 0;
    return ++next;
}

} // namespace

// The start is attempted once; a failure is remembered, and each later call returns null with the
// same reason instead of trying again.
ThrowawayPostgres *sharedPostgres(QString *whyNot) {
    static bool tried = false;
    static QString reason;
    if (!tried) {
        tried = true;
        postgresSlot() = ThrowawayPostgres::start(&reason);
    }
    *whyNot = reason;
    return postgresSlot().get();
}

// Used as the suffix that tells the parameterised test instances apart.
std::string backendName(const ::testing::TestParamInfo<Backend> &info) {
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void PrintTo(Backend backend, std::ostream *out) { *out << backendName({backend, 0}); }

// PostgreSQL leaves folder untouched; SQLite replaces it with a new temporary folder, removing the
// previous one, and addresses scores.db inside.
QString freshDatabase(Backend backend, std::unique_ptr<QTemporaryDir> &folder, QString *whyNot) {
    if (backend == Backend::PostgreSQL) {
        ThrowawayPostgres *postgres = sharedPostgres(whyNot);
        if (!postgres)
            return {};
        return postgres->createDatabase(QStringLiteral("scores_%1").arg(nextDatabaseNumber()), whyNot);
    }
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        *whyNot = folder->errorString();
        return {};
    }
    return QStringLiteral("sqlite:") + folder->filePath(QStringLiteral("scores.db"));
}

// The connection is only configured; the caller opens it.
QSqlDatabase sideConnection(const QString &databaseAddress, const QString &connectionName) {
    QString problem;
    const std::optional<DatabaseAddress> address = parseDatabaseAddress(databaseAddress, &problem);
    if (address->kind == DatabaseAddress::Kind::SQLite) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        database.setDatabaseName(address->path);
        return database;
    }
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    database.setHostName(address->host);
    database.setPort(address->port);
    database.setUserName(address->user);
    database.setDatabaseName(address->database);
    return database;
}

// The && chain stops at the first step that fails; a lock not taken is a test failure, not an
// abort, and held() tells the test.
TableLock::TableLock(const QString &databaseAddress, const QString &sqliteWrite) : name_(QStringLiteral("table-lock")) {
    QSqlDatabase other = sideConnection(databaseAddress, name_);
    const bool sqlite = other.driverName() == QLatin1String("QSQLITE");
    QSqlQuery lock(other);
    held_ = other.open() && lock.exec(QStringLiteral("BEGIN")) &&
            lock.exec(sqlite ? sqliteWrite : QStringLiteral("LOCK TABLE scores IN ACCESS EXCLUSIVE MODE"));
    // Both error texts are printed because either the open or one of the statements may have
    // failed.
    EXPECT_TRUE(held_) << lock.lastError().text().toStdString() << other.lastError().text().toStdString();
}

// Returning early when the connection is gone makes a second release, such as the destructor's
// after an explicit call, do nothing.
void TableLock::release() {
    if (!QSqlDatabase::contains(name_))
        return;
    {
        // false fetches the existing connection without opening it again; the rollback undoes the
        // write and frees the lock.
        QSqlDatabase other = QSqlDatabase::database(name_, false);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(name_);
    held_ = false;
}

// An unavailable PostgreSQL skips the test rather than failing it; an empty address stops it in
// SetUp.
void BackendTest::SetUp() {
    QString whyNot;
    if (GetParam() == Backend::PostgreSQL && !sharedPostgres(&whyNot))
        GTEST_SKIP() << "PostgreSQL could not be started: " << whyNot.toStdString();
    databaseAddress_ = freshDatabase(GetParam(), folder_, &whyNot);
    ASSERT_FALSE(databaseAddress_.isEmpty()) << whyNot.toStdString();
    startServer(defaults());
}

void BackendTest::TearDown() { stopServer(); }

ServerSettings BackendTest::defaults() const {
    ServerSettings settings;
    settings.port = 0;
    settings.submissionsPerMinute = 0;
    return settings;
}

// The previous server is stopped first, so tests can call this again with other settings; the
// server's clock returns now_, so a test moves time by changing that field.
void BackendTest::startServer(const ServerSettings &settings, std::chrono::milliseconds databaseTimeout,
                              std::chrono::milliseconds pageCacheAge) {
    stopServer();
    QString problem;
    const std::optional<DatabaseAddress> address = parseDatabaseAddress(databaseAddress_, &problem);
    ASSERT_TRUE(address) << problem.toStdString();
    StorePool::Options options;
    options.store = {*address, databaseTimeout};
    options.statementTimeout = databaseTimeout;
    options.pageCacheAge = pageCacheAge;
    pool_ = std::make_unique<StorePool>(options);
    ASSERT_TRUE(pool_->open(&problem)) << problem.toStdString();
    server_ = std::make_unique<ScoreServer>(
        *pool_, settings, [this](const QString &line) { log_ << line; }, [this] { return now_; });
    ASSERT_TRUE(server_->start(&problem)) << problem.toStdString();
}

// The pool goes after the server because the server holds a reference to it.
void BackendTest::stopServer() {
    // The server first: it waits for what its store still owes it.
    server_.reset();
    pool_.reset();
}

// A store of its own on the same address, independent of the server's pool.
std::unique_ptr<ScoreStore> BackendTest::stored() const {
    QString problem;
    auto store = std::make_unique<ScoreStore>(ScoreStore::Options{*parseDatabaseAddress(databaseAddress_, &problem)});
    EXPECT_TRUE(store->open(&problem)) << problem.toStdString();
    return store;
}

// Name "Ana B", score 500, game 7 give "v=20007&n=Ana%20B&s=500&g=7&l=eng".
QByteArray BackendTest::submit(const QString &name, qint64 score, qint64 game, const QByteArray &language) {
    return submitQuery("v=20007&n=" + QUrl::toPercentEncoding(name) + "&s=" + QByteArray::number(score) +
                       "&g=" + QByteArray::number(game) + "&l=" + language);
}

// The body is returned even after a failed expectation, so the test can show what came back.
QByteArray BackendTest::submitQuery(const QByteArray &encodedQuery) {
    const HttpConnection::Response response = get("/getscore.asp?" + encodedQuery);
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.status, 200);
    return response.body;
}
