// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend_fixture.h"

#include "schema.h"

#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using Robustness = BackendTest;

TEST_P(Robustness, EachAddressHasItsLimitOfSubmissionsAMinute) {
    ServerSettings settings = defaults();
    settings.submissionsPerMinute = 3;
    startServer(settings);
    EXPECT_EQ(submit(QStringLiteral("a"), 10, 1), "sve u redu###OK1");
    EXPECT_EQ(submit(QStringLiteral("a"), 10, 1), "sve u redu###vec je na listi");
    EXPECT_EQ(submitQuery("v=bad"), "sve u redu###greska");
    // The fourth within the minute is refused and not stored, valid or not.
    EXPECT_EQ(submit(QStringLiteral("b"), 20, 2), "sve u redu###greska");
    now_ += std::chrono::seconds(30);
    EXPECT_EQ(submit(QStringLiteral("b"), 20, 2), "sve u redu###greska");
    EXPECT_EQ(stored()->best(100)->size(), 1);

    // The pages are not limited.
    EXPECT_EQ(get("/zandrel/highscores.asp").status, 200);

    now_ += std::chrono::seconds(61);
    EXPECT_EQ(submit(QStringLiteral("b"), 20, 2), "sve u redu###OK1");
}

TEST_P(Robustness, ADatabaseThatGoesAwayGivesErrorsUntilItComesBack) {
    // A submission gives up on a held lock soon.
    startServer(defaults(), std::chrono::milliseconds(300));
    EXPECT_EQ(submit(QStringLiteral("before"), 100, 1), "sve u redu###OK1");

    // SQLite: another program holds the write lock. PostgreSQL: the server stops.
    QString problem;
    const QString lockName = QStringLiteral("other-program");
    if (GetParam() == Backend::PostgreSQL) {
        ASSERT_TRUE(sharedPostgres(&problem)->stop(&problem)) << problem.toStdString();
    } else {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockName);
        other.setDatabaseName(databaseAddress_.mid(7));
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE"))) << lock.lastError().text().toStdString();
        ASSERT_TRUE(lock.exec(QStringLiteral("INSERT INTO scores (name, score, game, version, language, "
                                             "submitted_at, client_address) VALUES ('x', 1, 999, 1, 'eng', '', '')")));
    }

    EXPECT_EQ(submit(QStringLiteral("during"), 200, 2), "sve u redu###greska");
    EXPECT_EQ(submit(QStringLiteral("during"), 200, 2), "sve u redu###greska");
    if (GetParam() == Backend::PostgreSQL) {
        const HttpConnection::Response page = get("/zandrel/highscores.asp");
        EXPECT_EQ(page.status, 503);
        EXPECT_TRUE(page.body.contains("cannot be read just now"));
    }
    for (const QString &line : log_)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')));

    if (GetParam() == Backend::PostgreSQL) {
        ASSERT_TRUE(sharedPostgres(&problem)->resume(&problem)) << problem.toStdString();
    } else {
        {
            QSqlDatabase other = QSqlDatabase::database(lockName);
            other.rollback();
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase(lockName);
    }

    EXPECT_EQ(submit(QStringLiteral("after"), 200, 2), "sve u redu###OK1");
    EXPECT_EQ(submit(QStringLiteral("before"), 100, 1), "sve u redu###vec je na listi");
    EXPECT_EQ(get("/zandrel/highscores.asp").status, 200);
    EXPECT_EQ(stored()->best(100)->size(), 2);
}

TEST_P(Robustness, ErrorRepliesTellNothingAboutTheDatabase) {
    // Drop the table under the running server: every statement fails.
    if (GetParam() == Backend::PostgreSQL) {
        QString problem;
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("dropper"));
        const std::optional<DatabaseAddress> address = parseDatabaseAddress(databaseAddress_, &problem);
        admin.setHostName(address->host);
        admin.setPort(address->port);
        admin.setUserName(address->user);
        admin.setDatabaseName(address->database);
        ASSERT_TRUE(admin.open());
        ASSERT_TRUE(QSqlQuery(admin).exec(QStringLiteral("ALTER TABLE scores RENAME TO elsewhere")));
        admin.close();
    } else {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dropper"));
        admin.setDatabaseName(databaseAddress_.mid(7));
        ASSERT_TRUE(admin.open());
        ASSERT_TRUE(QSqlQuery(admin).exec(QStringLiteral("ALTER TABLE scores RENAME TO elsewhere")));
        admin.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("dropper"));

    EXPECT_EQ(submit(QStringLiteral("a"), 1, 1), "sve u redu###greska");
    const HttpConnection::Response page = get("/mirbek/highscores.asp");
    EXPECT_EQ(page.status, 503);
    for (const char *detail : {"no such table", "does not exist", "Unable to", "elsewhere", "QSQL", "QPSQL"})
        EXPECT_FALSE(page.body.contains(detail)) << detail;
    // The operator finds the reason in the log.
    EXPECT_TRUE(log_.filter(QStringLiteral("database error")).size() >= 1);
}

TEST_P(Robustness, OversizedRequestsAreRefusedAndTheServerGoesOn) {
    const QByteArray huge =
        "GET /getscore.asp?v=1&n=" + QByteArray(20000, 'x') + "&s=1&g=1&l=eng HTTP/1.1\r\nHost: x\r\n\r\n";
    const HttpConnection::Response refused = httpRaw(server_->port(), huge);
    EXPECT_EQ(refused.status, 413);
    const QByteArray manyHeaders = "GET / HTTP/1.1\r\n" +
                                   QByteArray("X-Filler: ").append(QByteArray(100, 'y')).append("\r\n").repeated(200) +
                                   "\r\n";
    EXPECT_EQ(httpRaw(server_->port(), manyHeaders).status, 413);
    EXPECT_TRUE(log_.filter(QStringLiteral(" 413 ")).size() >= 2);

    EXPECT_EQ(submit(QStringLiteral("fine"), 1, 1), "sve u redu###OK1");
    EXPECT_TRUE(stored()->best(100)->size() == 1);
}

TEST_P(Robustness, AKeptOpenConnectionServesManyRequests) {
    HttpConnection connection(QStringLiteral("127.0.0.1"), server_->port());
    QStringList bodies;
    QEventLoop loop;
    std::function<void(int)> next = [&](int game) {
        if (game > 40) {
            loop.quit();
            return;
        }
        connection.get("/getscore.asp?v=1&n=k&s=" + QByteArray::number(game) + "&g=" + QByteArray::number(game) +
                           "&l=eng",
                       [&, game](const HttpConnection::Response &r) {
                           bodies << QString::fromUtf8(r.body);
                           next(game + 1);
                       });
    };
    next(1);
    loop.exec();
    ASSERT_EQ(bodies.size(), 40);
    for (const QString &body : bodies)
        EXPECT_EQ(body, QStringLiteral("sve u redu###OK1"));
}

TEST_P(Robustness, EveryRequestIsOneLogLine) {
    submit(QStringLiteral("a"), 1, 1);
    submitQuery("v=%0A%0Dx");
    get("/zandrel/highscores.asp");
    get("/nowhere%0Aforged%20line");
    ASSERT_EQ(log_.size(), 4);
    for (const QString &line : log_)
        EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) << line.toStdString();
    EXPECT_TRUE(log_[0].contains(QStringLiteral("127.0.0.1 GET /getscore.asp 200")));
    EXPECT_TRUE(log_[0].contains(QStringLiteral("place 1")));
    EXPECT_TRUE(log_[1].contains(QStringLiteral("invalid")));
    EXPECT_TRUE(log_[3].contains(QStringLiteral(" 404 ")));
}

TEST_P(Robustness, ASchemaOfALaterServerIsLeftAlone) {
    stopServer();
    QString problem;
    const std::optional<DatabaseAddress> address = parseDatabaseAddress(databaseAddress_, &problem);
    {
        ScoreStore store({*address});
        ASSERT_TRUE(store.open(&problem));
        // Bump the version the way a later server would.
        const QString name = QStringLiteral("bump");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(
                GetParam() == Backend::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
            if (GetParam() == Backend::SQLite) {
                db.setDatabaseName(address->path);
            } else {
                db.setHostName(address->host);
                db.setPort(address->port);
                db.setUserName(address->user);
                db.setDatabaseName(address->database);
            }
            ASSERT_TRUE(db.open());
            QSqlQuery bump(db);
            ASSERT_TRUE(
                bump.exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(Schema::CurrentVersion + 1)));
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    ScoreStore later({*address});
    bool tooNew = false;
    EXPECT_FALSE(later.open(&problem, &tooNew));
    EXPECT_TRUE(tooNew);
    EXPECT_TRUE(problem.contains(QStringLiteral("schema version")));
    EXPECT_EQ(
        later.submit({QStringLiteral("a"), 1, 1, 1, QStringLiteral("eng")}, QStringLiteral("x"), QDateTime()).outcome,
        ScoreStore::Outcome::Failed);
}

INSTANTIATE_TEST_SUITE_P(SQLite, Robustness, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Robustness, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
