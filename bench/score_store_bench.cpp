// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The database side of the score server at a million listed results, without
// the network: one submission (its row, its place and its commit), a group of
// submissions through the store workers, and the list page. SQLite on a real
// disk and a private PostgreSQL with fsync on, as a real site runs them.
#include "score_store.h"
#include "store_pool.h"
#include "throwaway_postgres.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <atomic>
#include <future>
#include <memory>
#include <random>

namespace {

// The preloaded rows have games 1 to 1,000,000, so fresh games start one above this count and
// every benchmark submission is a new row.
constexpr int PreloadedRows = 1'000'000;
// Preloaded scores run from 1 up to this value, about ten rows each; the Top landing submits one
// more than this.
constexpr int32_t HighestPreloadedScore = 100'000;

// The values index the static database cache and come back from state.range(0), so SQLite must
// stay 0 and PostgreSQL 1.
enum Backend { SQLite, PostgreSQL };

// A list grown to a million results with about ten of each score, made once
// per database for all the benchmarks.
struct Database {
    // The folder is kept for as long as the database lives, because the SQLite file sits inside
    // it.
    std::unique_ptr<QTemporaryDir> folder;
    // The server object is kept here for the program's lifetime, so the database it serves stays
    // reachable for every benchmark.
    std::unique_ptr<ThrowawayPostgres> postgres;
    // An address here means the database was made and preloaded; once it is empty and whyNot holds
    // text, the failure is cached and is not retried.
    std::optional<DatabaseAddress> address;
    QString whyNot;
};

// Fills an empty store with PreloadedRows rows in one statement, and on failure writes the reason
// into problem.
bool preload(const DatabaseAddress &address, QString *problem) {
    // The store is opened before the raw connection; if that fails, no row is written and its
    // problem is returned.
    ScoreStore schema({address});
    if (!schema.open(problem))
        return false;
    const QString name = QStringLiteral("preload");
    // The inner block destroys the query and the connection handle before removeDatabase, which Qt
    // needs so it does not drop a connection that is still in use.
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(
            address.kind == DatabaseAddress::Kind::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
        database.setDatabaseName(address.kind == DatabaseAddress::Kind::SQLite ? address.path : address.database);
        database.setHostName(address.host);
        database.setPort(address.port);
        database.setUserName(address.user);
        // A failed open still builds the query, but the ok chain keeps it from running and the
        // error text below reports the open failure.
        ok = database.open();
        QSqlQuery query(database);
        // For each i, score = (i * 7919) % 100,000 + 1. For example, i = 1 gives 7,920 and i =
        // 100,000 gives 1. The cast to BIGINT is needed because the product reaches about 7.9
        // billion, which is past the 32-bit range.
        ok = ok &&
             query.exec(QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO scores (name, score, game, version, language, submitted_at, client_address) "
                            "SELECT 'preloaded', (CAST(i AS BIGINT) * 7919) % %2 + 1, i, 20007, 'eng', "
                            "'2026-01-01T00:00:00.000Z', "
                            "'192.0.2.1' FROM n")
                            .arg(PreloadedRows)
                            .arg(HighestPreloadedScore));
        // After the bulk insert, PostgreSQL statistics are refreshed so the planner sees the
        // million rows before anything is measured.
        if (ok && address.kind == DatabaseAddress::Kind::PostgreSQL)
            ok = query.exec(QStringLiteral("VACUUM ANALYZE scores"));
        // Both error texts are joined, since either the query or the connection may have failed.
        if (!ok)
            *problem = query.lastError().text() + database.lastError().text();
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Builds each backend's database on first use and returns the same entry to every later benchmark,
// whether it succeeded or failed.
Database &database(Backend backend) {
    static Database databases[2];
    Database &database = databases[backend];
    if (database.address || !database.whyNot.isEmpty())
        return database;
    QString text;
    if (backend == SQLite) {
        // Beside the program, on the disk: a temporary folder may live in memory.
        database.folder = std::make_unique<QTemporaryDir>(QDir::currentPath() + QStringLiteral("/score-store-XXXXXX"));
        text = QStringLiteral("sqlite:") + database.folder->filePath(QStringLiteral("scores.db"));
    } else {
        database.postgres = ThrowawayPostgres::start(&database.whyNot, {true});
        // An empty text leaves no address, and the later step then has nothing to parse, so whyNot
        // keeps the reason from start or createDatabase.
        if (database.postgres)
            text = database.postgres->createDatabase(QStringLiteral("bench"), &database.whyNot);
    }
    if (!text.isEmpty()) {
        database.address = parseDatabaseAddress(text, &database.whyNot);
        // If preloading fails, the address is dropped so that benchmarks skip with the preload
        // problem instead of measuring a short list.
        if (database.address && !preload(*database.address, &database.whyNot))
            database.address.reset();
    }
    return database;
}

// Returns the cached address for the backend in range(0), or marks the run skipped and returns
// null. The pointer stays valid because the entry is static.
const DatabaseAddress *addressOrSkip(benchmark::State &state) {
    Database &db = database(Backend(state.range(0)));
    if (!db.address)
        state.SkipWithError(qPrintable(QStringLiteral("no database: ") + db.whyNot));
    return db.address ? &*db.address : nullptr;
}

// Each benchmark run opens a store of its own on the shared database; a store that will not open
// skips the run with its problem.
std::unique_ptr<ScoreStore> openedStoreOrSkip(benchmark::State &state) {
    const DatabaseAddress *address = addressOrSkip(state);
    if (!address)
        return nullptr;
    auto store = std::make_unique<ScoreStore>(ScoreStore::Options{*address});
    QString problem;
    if (!store->open(&problem)) {
        state.SkipWithError(qPrintable(problem));
        return nullptr;
    }
    return store;
}

// Fresh games only: every submission is a new row.
int32_t nextGame() {
    // The counter is static and shared by every benchmark, so game numbers never repeat across
    // runs. The first call returns 1,000,001.
    static std::atomic<int32_t> game{PreloadedRows + 1};
    return game++;
}

Submission fresh(int32_t score) { return {QStringLiteral("bench"), score, nextGame(), 20007, QStringLiteral("eng")}; }

// range(1): where the new result lands. Below every preloaded one, the place
// used to count the whole list.
enum Landing { Top, Middle, Bottom };

void OneSubmission(benchmark::State &state) {
    const std::unique_ptr<ScoreStore> store = openedStoreOrSkip(state);
    if (!store)
        return;
    // Top gives 100,001, above every preloaded score. Middle gives 50,000. Bottom gives 1, which
    // equals the lowest preloaded score (row 100,000 has score 1).
    const int32_t score = state.range(1) == Top      ? HighestPreloadedScore + 1
                          : state.range(1) == Middle ? HighestPreloadedScore / 2
                                                     : 1;
    // Each iteration adds a row, so the list grows a little during the run.
    for (auto _ : state) {
        const ScoreStore::Result result =
            store->submit(fresh(score), QStringLiteral("192.0.2.1"), QDateTime::currentDateTimeUtc());
        // Any outcome other than Stored ends the run as skipped, with the store's problem text.
        if (result.outcome != ScoreStore::Outcome::Stored) {
            state.SkipWithError(qPrintable(result.problem));
            break;
        }
        benchmark::DoNotOptimize(result.place);
    }
}
// Two backends times three landings gives six runs. Real time is measured because the work waits
// on disk and server, not on this thread's CPU.
BENCHMARK(OneSubmission)
    ->ArgNames({"postgresql", "landing"})
    ->ArgsProduct({{SQLite, PostgreSQL}, {Top, Middle, Bottom}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Submissions as a crowd sends them: many at once, committed in groups.
void CrowdThroughTheWorkers(benchmark::State &state) {
    const DatabaseAddress *address = addressOrSkip(state);
    if (!address)
        return;
    StorePool::Options options;
    options.store.address = *address;
    // range(1) sets how many workers the pool runs.
    options.workers = int(state.range(1));
    StorePool pool(options);
    QString problem;
    if (!pool.open(&problem)) {
        state.SkipWithError(qPrintable(problem));
        return;
    }
    constexpr int Crowd = 512;
    // With the fixed seed, every program run sends the same sequence of scores.
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> scores(1, HighestPreloadedScore);
    for (auto _ : state) {
        // The callbacks capture these by reference, so the wait below must finish before the
        // iteration's locals go out of scope.
        std::atomic<int> stored{0};
        std::atomic<int> left{Crowd};
        std::promise<void> allDone;
        for (int i = 0; i < Crowd; ++i) {
            pool.submit(fresh(scores(random)), QStringLiteral("192.0.2.1"), QDateTime::currentDateTimeUtc(),
                        [&](ScoreStore::Result result) {
                            if (result.outcome == ScoreStore::Outcome::Stored)
                                ++stored;
                            // Only the callback that brings left to zero sets the promise, so
                            // set_value happens once per iteration.
                            if (--left == 0)
                                allDone.set_value();
                        });
        }
        // Blocks until all 512 results have come back through the callbacks.
        allDone.get_future().wait();
        if (stored != Crowd) {
            state.SkipWithError("a submission was not stored");
            break;
        }
    }
    // Items per second counts single submissions: iterations times 512.
    state.SetItemsProcessed(state.iterations() * Crowd);
}
BENCHMARK(CrowdThroughTheWorkers)
    ->ArgNames({"postgresql", "workers"})
    ->Args({SQLite, 1})
    ->Args({PostgreSQL, 1})
    ->Args({PostgreSQL, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ListPageRead(benchmark::State &state) {
    const std::unique_ptr<ScoreStore> store = openedStoreOrSkip(state);
    if (!store)
        return;
    for (auto _ : state) {
        const std::optional<QList<ListedScore>> rows = store->best(100);
        // With a million preloaded rows, a full page always has 100 rows, so a shorter or missing
        // page is treated as a failed read.
        if (!rows || rows->size() != 100) {
            state.SkipWithError("the page was not read");
            break;
        }
    }
}
BENCHMARK(ListPageRead)->ArgNames({"postgresql"})->Arg(SQLite)->Arg(PostgreSQL)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The Qt application object exists before any benchmark opens a QSqlDatabase.
    QCoreApplication application(argc, argv);
    // Initialize consumes the benchmark's own flags from argc and argv before the runs start.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
