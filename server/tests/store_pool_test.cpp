// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The store workers on a real database: group commits, the bounded queue,
// the kept list of the pages, locks, restarts and the places.
#include "backend_fixture.h"
#include "store_pool.h"

#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <atomic>
#include <future>
#include <random>

namespace {

using namespace std::chrono_literals;

// Fills the Submission fields in declaration order. Only name, score and game vary; the last two
// are the same for every test here.
Submission result(const QString &name, int32_t score, int32_t game) {
    return {name, score, game, 20007, QStringLiteral("eng")};
}

// Each test gets a freshly made database at databaseAddress_. PostgreSQL cases are skipped when
// the shared server cannot be started.
class StorePoolTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        QString whyNot;
        if (GetParam() == Backend::PostgreSQL && !sharedPostgres(&whyNot))
            GTEST_SKIP() << "PostgreSQL could not be started: " << whyNot.toStdString();
        // An empty address means the database could not be made, with the reason in whyNot.
        databaseAddress_ = freshDatabase(GetParam(), folder_, &whyNot);
        ASSERT_FALSE(databaseAddress_.isEmpty()) << whyNot.toStdString();
    }

    StorePool::Options options() const {
        QString problem;
        StorePool::Options options;
        options.store.address = *parseDatabaseAddress(databaseAddress_, &problem);
        // An hour-long page cache age means pages are answered from the kept list for the whole
        // test, unless a test sets the age lower.
        options.pageCacheAge = 1h;
        return options;
    }

    std::unique_ptr<StorePool> openPool(const StorePool::Options &options) {
        // A failed open is only a non-fatal expectation, so the pool is returned either way and
        // the test goes on.
        auto pool = std::make_unique<StorePool>(options);
        QString problem;
        EXPECT_TRUE(pool->open(&problem)) << problem.toStdString();
        return pool;
    }

    // Waits for the answer of a worker thread.
    static ScoreStore::Result submitted(StorePool &pool, const Submission &submission) {
        std::promise<ScoreStore::Result> answer;
        std::future<ScoreStore::Result> future = answer.get_future();
        // The promise lives in this frame. future.get blocks until a worker calls the callback, so
        // the frame outlives the callback.
        pool.submit(submission, QStringLiteral("192.0.2.1"), QDateTime::currentDateTimeUtc(),
                    [&answer](ScoreStore::Result r) { answer.set_value(std::move(r)); });
        return future.get();
    }

    static std::optional<QList<ListedScore>> page(StorePool &pool, int count = 100) {
        std::promise<std::optional<QList<ListedScore>>> answer;
        std::future<std::optional<QList<ListedScore>>> future = answer.get_future();
        // A nullopt answer means the list could not be read.
        pool.best(count, [&answer](std::optional<QList<ListedScore>> rows) { answer.set_value(std::move(rows)); });
        return future.get();
    }

    static QStringList names(const QList<ListedScore> &rows) {
        QStringList names;
        for (const ListedScore &row : rows)
            names << row.name;
        return names;
    }

    // A statement on a connection of the test's own; the first column of the first row.
    QVariant queryOnce(const QString &statement) {
        // QSqlDatabase connection names must be unique. This can run at once in several worker
        // callbacks, hence the atomic counter.
        const QString name = QStringLiteral("query-once-%1").arg(++queries_);
        QVariant value;
        {
            QSqlDatabase database = sideConnection(databaseAddress_, name);
            EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
            if (query.next())
                value = query.value(0);
            // Finishing the query and closing the connection drop any read it holds before the
            // pool goes on.
            query.finish();
            database.close();
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }

    void makeFirstSchema(int moreResults);

    QString databaseAddress_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::atomic<int> queries_{0};
};

TEST_P(StorePoolTest, SubmissionsThatArriveTogetherAreCommittedTogetherAndAnsweredOnceOnDisk) {
    StorePool pool(options());
    // Submitted before the worker starts: all of them wait for one group.
    constexpr int Count = 50;
    // The vector is sized up front so no promise moves while worker threads set values.
    std::vector<std::promise<std::pair<ScoreStore::Result, qint64>>> answers(Count);
    for (int i = 0; i < Count; ++i) {
        // None of these is taken until open starts the workers.
        pool.submit(
            result(QStringLiteral("p%1").arg(i), 1000 + i, i), QStringLiteral("192.0.2.1"),
            QDateTime::currentDateTimeUtc(), [this, i, &answers](ScoreStore::Result r) {
                // Another program sees the result by the time its player hears of it.
                const qint64 seen =
                    queryOnce(QStringLiteral("SELECT COUNT(*) FROM scores WHERE game = %1").arg(i)).toLongLong();
                // Setting the value only after the side query makes the main thread see the count
                // as it was when the answer was given.
                answers[std::size_t(i)].set_value({std::move(r), seen});
            });
    }
    QString problem;
    // Opening starts the workers, which then find all 50 submissions waiting.
    ASSERT_TRUE(pool.open(&problem)) << problem.toStdString();
    for (int i = 0; i < Count; ++i) {
        // Blocks until the worker answers submission i.
        const auto [answer, seen] = answers[std::size_t(i)].get_future().get();
        EXPECT_EQ(answer.outcome, ScoreStore::Outcome::Stored) << i;
        EXPECT_EQ(answer.place, 1) << i;
        EXPECT_EQ(seen, 1) << i;
    }
    // xmin is PostgreSQL's system column for the inserting transaction. One distinct value means
    // all 50 rows were written by a single transaction.
    if (GetParam() == Backend::PostgreSQL) {
        // Each row remembers the transaction that wrote it.
        EXPECT_EQ(queryOnce(QStringLiteral("SELECT COUNT(DISTINCT xmin::text) FROM scores")).toInt(), 1);
    }
}

// Both copies are queued before the workers start, so they fall into one group. The second is
// caught as a duplicate of the first even though neither was stored beforehand.
TEST_P(StorePoolTest, TheSameResultTwiceInOneGroupIsListedOnce) {
    StorePool pool(options());
    std::promise<ScoreStore::Result> first;
    std::promise<ScoreStore::Result> second;
    for (std::promise<ScoreStore::Result> *answer : {&first, &second})
        pool.submit(result(QStringLiteral("Mira"), 700, 5), QStringLiteral("192.0.2.1"),
                    QDateTime::currentDateTimeUtc(),
                    [answer](ScoreStore::Result r) { answer->set_value(std::move(r)); });
    QString problem;
    ASSERT_TRUE(pool.open(&problem)) << problem.toStdString();
    const ScoreStore::Result firstResult = first.get_future().get();
    EXPECT_EQ(firstResult.outcome, ScoreStore::Outcome::Stored) << firstResult.problem.toStdString();
    EXPECT_EQ(second.get_future().get().outcome, ScoreStore::Outcome::AlreadyListed);
}

TEST_P(StorePoolTest, ServersOfSeveralWorkersStartingTogetherOnAFreshDatabaseAreAllUsable) {
    StorePool::Options several = options();
    // Three workers per pool plus the pages' connection, so six writers race to create the schema
    // at once.
    several.workers = 3;
    // Two servers starting at once, each with its writers and its pages'
    // connection, all finding an empty database.
    std::vector<std::unique_ptr<StorePool>> pools;
    std::vector<std::future<std::pair<bool, QString>>> opened;
    for (int i = 0; i < 2; ++i) {
        pools.push_back(std::make_unique<StorePool>(several));
        // Each pool opens on its own thread, so both find the empty database at the same time.
        opened.push_back(std::async(std::launch::async, [pool = pools.back().get()] {
            QString problem;
            const bool ok = pool->open(&problem);
            return std::pair{ok, problem};
        }));
    }
    for (std::future<std::pair<bool, QString>> &open : opened) {
        const auto [ok, problem] = open.get();
        EXPECT_TRUE(ok) << problem.toStdString();
    }
    for (int game = 1; game <= 8; ++game) {
        const ScoreStore::Result stored =
            submitted(*pools[std::size_t(game % 2)], result(QStringLiteral("w"), 10, game));
        EXPECT_EQ(stored.outcome, ScoreStore::Outcome::Stored) << game << stored.problem.toStdString();
    }
}

TEST_P(StorePoolTest, AFullQueueIsRefusedAtOnce) {
    StorePool::Options limited = options();
    limited.queueLimit = 3;
    StorePool pool(limited);
    std::vector<std::promise<ScoreStore::Result>> answers(5);
    // The flags are atomic because later callbacks run on worker threads.
    std::array<std::atomic<bool>, 5> answered{};
    for (int i = 0; i < 5; ++i) {
        pool.submit(result(QStringLiteral("q%1").arg(i), 10 + i, i), QStringLiteral("192.0.2.1"),
                    QDateTime::currentDateTimeUtc(), [&answers, &answered, i](ScoreStore::Result r) {
                        // The flag is set before the promise, so the check after submit sees a
                        // refusal that ran inside submit itself.
                        answered[std::size_t(i)] = true;
                        answers[std::size_t(i)].set_value(std::move(r));
                    });
        // The workers have not started: only a refusal can come back at once.
        EXPECT_EQ(answered[std::size_t(i)], i >= 3) << i;
    }
    QString problem;
    ASSERT_TRUE(pool.open(&problem)) << problem.toStdString();
    // The first three waited in the queue and are stored; the fourth and fifth were refused.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(answers[std::size_t(i)].get_future().get().outcome,
                  i < 3 ? ScoreStore::Outcome::Stored : ScoreStore::Outcome::Failed)
            << i;
    // Ordered by score: q2 (12), q1 (11), q0 (10).
    EXPECT_EQ(names(*page(pool)), (QStringList{"q2", "q1", "q0"}));
}

TEST_P(StorePoolTest, ALockedTableLeavesPagesToTheKeptListAndFailsSubmissionsAfterTheTimeout) {
    StorePool::Options quick = options();
    // The 300 ms statement timeout bounds how long a submission waits on the lock.
    quick.statementTimeout = 300ms;
    const std::unique_ptr<StorePool> pool = openPool(quick);
    ASSERT_EQ(submitted(*pool, result(QStringLiteral("a"), 20, 1)).outcome, ScoreStore::Outcome::Stored);
    ASSERT_EQ(submitted(*pool, result(QStringLiteral("b"), 10, 2)).outcome, ScoreStore::Outcome::Stored);
    ASSERT_EQ(names(*page(*pool)), (QStringList{"a", "b"}));

    // Another program holds the table: SQLite lets no other writer in,
    // PostgreSQL not even a reader.
    TableLock lock(databaseAddress_,
                   QStringLiteral("INSERT INTO scores (name, score, game, version, language, "
                                  "submitted_at, client_address) VALUES ('x', 1, 9, 1, 'eng', '', '')"));
    // Until release, the lock holds an uncommitted insert.
    ASSERT_TRUE(lock.held());

    bool answeredAtOnce = false;
    // The callback runs before best returns, with the rows from the kept list, so a plain bool is
    // enough.
    pool->best(100, [&answeredAtOnce](std::optional<QList<ListedScore>> rows) {
        answeredAtOnce = rows && names(*rows) == QStringList{"a", "b"};
    });
    EXPECT_TRUE(answeredAtOnce);
    // Waits out the 300 ms timeout, then fails with a message.
    const ScoreStore::Result during = submitted(*pool, result(QStringLiteral("c"), 30, 3));
    EXPECT_EQ(during.outcome, ScoreStore::Outcome::Failed);
    EXPECT_FALSE(during.problem.isEmpty());

    lock.release();
    EXPECT_EQ(submitted(*pool, result(QStringLiteral("c"), 30, 3)).outcome, ScoreStore::Outcome::Stored);
    // c (30) now leads a (20) and b (10).
    EXPECT_EQ(names(*page(*pool)), (QStringList{"c", "a", "b"}));
}

TEST_P(StorePoolTest, APageThatMustBeReadUnderALockWaitsNoLongerThanTheTimeout) {
    StorePool::Options unkept = options();
    unkept.statementTimeout = 300ms;
    // A zero age keeps no list, so every page is read from the database.
    unkept.pageCacheAge = 0ms;
    const std::unique_ptr<StorePool> pool = openPool(unkept);
    ASSERT_EQ(submitted(*pool, result(QStringLiteral("a"), 20, 1)).outcome, ScoreStore::Outcome::Stored);

    // Until release, the lock holds an uncommitted delete.
    TableLock lock(databaseAddress_, QStringLiteral("DELETE FROM scores"));
    ASSERT_TRUE(lock.held());
    const std::optional<QList<ListedScore>> rows = page(*pool);
    if (GetParam() == Backend::SQLite) {
        // A writer in the middle of its work does not keep SQLite's readers
        // out, and they see what was committed.
        ASSERT_TRUE(rows);
        EXPECT_EQ(names(*rows), QStringList{"a"});
    } else {
        // On PostgreSQL the read is held by the lock until the timeout and gives no list.
        EXPECT_FALSE(rows);
    }
    lock.release();
    // a is still listed after release, so the held delete never took effect.
    EXPECT_EQ(names(*page(*pool)), QStringList{"a"});
}

// The pool keeps its connections across the stop and start. The first submission and the first
// page read after the restart must both succeed.
TEST_P(StorePoolTest, TheFirstWorkAfterARestartOfTheDatabaseServerSucceeds) {
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "an SQLite file has no server to restart";
    const std::unique_ptr<StorePool> pool = openPool(options());
    ASSERT_EQ(submitted(*pool, result(QStringLiteral("before"), 20, 1)).outcome, ScoreStore::Outcome::Stored);
    ASSERT_EQ(names(*page(*pool)), QStringList{"before"});

    QString problem;
    ThrowawayPostgres *postgres = sharedPostgres(&problem);
    ASSERT_TRUE(postgres->stop(&problem)) << problem.toStdString();
    ASSERT_TRUE(postgres->resume(&problem)) << problem.toStdString();

    const ScoreStore::Result after = submitted(*pool, result(QStringLiteral("after"), 30, 2));
    EXPECT_EQ(after.outcome, ScoreStore::Outcome::Stored) << after.problem.toStdString();
    const std::optional<QList<ListedScore>> rows = page(*pool);
    ASSERT_TRUE(rows);
    EXPECT_EQ(names(*rows), (QStringList{"after", "before"}));
}

TEST_P(StorePoolTest, PlacesFollowThePagesOrderAndStopAfterTheHundred) {
    const std::unique_ptr<StorePool> pool = openPool(options());
    // Few different scores: most results tie with others.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> scores(1, 12);
    for (int game = 1; game <= 130; ++game) {
        const QString name = QStringLiteral("g%1").arg(game);
        const ScoreStore::Result stored = submitted(*pool, result(name, scores(random) * 100, game));
        ASSERT_EQ(stored.outcome, ScoreStore::Outcome::Stored) << game;
        const QStringList listed = names(*page(*pool));
        // A place is the 1-based position on the page: index 0 is place 1. So a tying result lands
        // after the earlier ones of its score.
        if (stored.place <= 100)
            ASSERT_EQ(listed.indexOf(name) + 1, stored.place) << game;
        else
            ASSERT_TRUE(stored.place == 101 && !listed.contains(name)) << game << " place " << stored.place;
    }
    // The lowest result of all, with 130 above it, reads as the 101st.
    EXPECT_EQ(submitted(*pool, result(QStringLiteral("last"), 1, 999)).place, 101);
}

// The first schema, as the first server left it (one result per game),
// holding three named results and then as many more far below them.
void StorePoolTest::makeFirstSchema(int moreResults) {
    // Both key types number the rows upward as they are inserted. The schema uses them to break
    // ties in the index.
    const QString key = GetParam() == Backend::SQLite
                            ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                            : QStringLiteral("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY");
    // Version 1 keeps game UNIQUE: one result per game.
    for (const QString &statement :
         {QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
          QStringLiteral("INSERT INTO schema_version (version) VALUES (1)"),
          QStringLiteral("CREATE TABLE scores (id %1, name TEXT NOT NULL, score INTEGER NOT NULL, game INTEGER NOT "
                         "NULL UNIQUE, version INTEGER NOT NULL, language TEXT NOT NULL, submitted_at TEXT NOT NULL, "
                         "client_address TEXT NOT NULL)")
              .arg(key),
          QStringLiteral("CREATE INDEX scores_by_rank ON scores (score DESC, id)"),
          QStringLiteral("INSERT INTO scores (name, score, game, version, language, submitted_at, client_address) "
                         "VALUES ('first', 50, 1, 1, 'eng', '', ''), ('second', 50, 2, 1, 'eng', '', ''), "
                         "('best', 90, 3, 1, 'srp', '', '')"),
          QStringLiteral("INSERT INTO scores (name, score, game, version, language, submitted_at, client_address) "
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                         "SELECT 'more', 1 + i % 7, 100 + i, 1, 'eng', '', '' FROM n WHERE i <= %1")
              .arg(moreResults)})
        queryOnce(statement);
}

TEST_P(StorePoolTest, ADatabaseOfTheFirstSchemaKeepsItsResultsAndTakesSharedGameNumbers) {
    makeFirstSchema(0);
    const std::unique_ptr<StorePool> pool = openPool(options());
    // best (90) comes first; then first and second, which tie at 50, in their insertion order.
    EXPECT_EQ(names(*page(*pool)), (QStringList{"best", "first", "second"}));
    EXPECT_EQ(submitted(*pool, result(QStringLiteral("first"), 50, 1)).outcome, ScoreStore::Outcome::AlreadyListed);
    // game 1 is already taken by first, so storing this result shows that the upgrade dropped the
    // one-result-per-game rule.
    const ScoreStore::Result shared = submitted(*pool, result(QStringLiteral("someone else"), 50, 1));
    EXPECT_EQ(shared.outcome, ScoreStore::Outcome::Stored);
    // Place 4: behind best and behind both earlier results of 50.
    EXPECT_EQ(shared.place, 4);
    EXPECT_EQ(queryOnce(QStringLiteral("SELECT version FROM schema_version")).toInt(), 2);
    // A new result after the copy still comes after the old ones of its score.
    EXPECT_EQ(submitted(*pool, result(QStringLiteral("third"), 50, 4)).place, 5);
}

TEST_P(StorePoolTest, TheUpgradeOfALongListIsNotCutShortByTheStatementTimeout) {
    // 50,000 extra rows on top of the three named ones.
    constexpr int More = 50'000;
    makeFirstSchema(More);
    StorePool::Options strict = options();
    // Far shorter than copying or indexing the list takes.
    strict.statementTimeout = 1ms;
    const std::unique_ptr<StorePool> pool = openPool(strict);
    EXPECT_EQ(queryOnce(QStringLiteral("SELECT version FROM schema_version")).toInt(), 2);
    // All 50,003 rows survived the upgrade.
    EXPECT_EQ(queryOnce(QStringLiteral("SELECT COUNT(*) FROM scores")).toInt(), 3 + More);
}

// Each test runs once on each backend, named by backendName.
INSTANTIATE_TEST_SUITE_P(SQLite, StorePoolTest, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, StorePoolTest, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
