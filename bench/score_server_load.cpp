// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load on the score server over loopback: concurrent clients submit results
// for a bounded time against the real zandrel-scores program, on SQLite and
// on a private, durable PostgreSQL server, optionally with the list grown to
// a given size first. Each client submits new results of new players and,
// every tenth time, one of its own acknowledged results again, which must
// come back as already listed. Prints the rate of each kind and its latency
// (p50, p99, max), then counts in the database that every "###OK" reply is
// exactly one stored row.
//
//   score_server_bench [--seconds N] [--clients N] [--preload ROWS] [--only sqlite|postgresql]
//                      [--program PATH-OF-ZANDREL-SCORES]
#include "http_exchange.h"
#include "score_list_database.h"
#include "scores_program.h"
#include "throwaway_postgres.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int MaximumSeconds = 600;
constexpr int MaximumClients = 128;
constexpr qint64 MaximumPreload = 10'000'000;
// Each client's games lie in a block of its own, all below the preloaded ones.
constexpr qint64 GamesPerClient = 10'000'000;
// Requests still unanswered this long after the end are counted as lost.
constexpr int DrainLimitMs = 120'000;
const QString NamePrefix = QStringLiteral("load ");

// What came back for one kind of request.
struct KindTally {
    qint64 expected = 0;   // the answer this kind should get
    qint64 errors = 0;     // the error marker
    qint64 unanswered = 0; // the connection failed or closed
    qint64 wrong = 0;      // any other answer
    std::vector<qint64> latenciesUs;
};

struct Tally {
    KindTally fresh;
    KindTally repeats;
    std::vector<QString> acknowledged; // the names of every "###OK"
    std::vector<QString> refused;      // the names answered with the error marker
    qint64 stillOpen = 0;              // requests unanswered when the run gave up on them
};

struct Submitted {
    QString name;
    qint64 score = 0;
    qint64 game = 0;
};

// One client on one kept-open connection, one request at a time.
class Client {
public:
    Client(int number, quint16 port, Tally &tally, const QElapsedTimer &wall, qint64 windowMs)
        : number_(number), connection_(QStringLiteral("127.0.0.1"), port), tally_(tally), wall_(wall),
          windowMs_(windowMs) {}

    bool busy() const { return busy_; }

    void next() {
        if (wall_.elapsed() >= windowMs_)
            return;
        ++sent_;
        const bool repeat = sent_ % 10 == 0 && lastStored_.game != 0;
        const Submitted submitted =
            repeat ? lastStored_
                   : Submitted{NamePrefix + QString::number(number_) + QLatin1Char('-') + QString::number(sent_),
                               1 + (qint64(number_) * 104729 + sent_ * 7919) % 100000,
                               qint64(number_) * GamesPerClient + sent_};
        const QByteArray target = "/getscore.asp?v=20007&n=" + QUrl::toPercentEncoding(submitted.name) +
                                  "&s=" + QByteArray::number(submitted.score) +
                                  "&g=" + QByteArray::number(submitted.game) + "&l=eng";
        busy_ = true;
        timer_.start();
        connection_.get(target, [this, repeat, submitted](const HttpConnection::Response &response) {
            busy_ = false;
            answered(repeat, submitted, response);
            QTimer::singleShot(0, &connection_, [this] { next(); });
        });
    }

private:
    void answered(bool repeat, const Submitted &submitted, const HttpConnection::Response &response) {
        KindTally &kind = repeat ? tally_.repeats : tally_.fresh;
        kind.latenciesUs.push_back(timer_.nsecsElapsed() / 1000);
        const bool stored = response.ok && response.body.startsWith("sve u redu###OK");
        const bool listed = response.ok && response.body == "sve u redu###vec je na listi";
        const bool refused = response.ok && response.body.startsWith("sve u redu###greska");
        if (stored)
            tally_.acknowledged.push_back(submitted.name);
        if (refused && !repeat)
            tally_.refused.push_back(submitted.name);
        if ((stored && !repeat) || (listed && repeat)) {
            ++kind.expected;
            if (stored)
                lastStored_ = submitted;
        } else if (refused) {
            ++kind.errors;
        } else if (!response.ok) {
            ++kind.unanswered;
        } else {
            ++kind.wrong;
        }
    }

    int number_;
    HttpConnection connection_;
    Tally &tally_;
    const QElapsedTimer &wall_;
    qint64 windowMs_;
    qint64 sent_ = 0;
    bool busy_ = false;
    Submitted lastStored_;
    QElapsedTimer timer_;
};

double milliseconds(qint64 microseconds) { return double(microseconds) / 1000.0; }

double percentile(const std::vector<qint64> &sorted, double fraction) {
    if (sorted.empty())
        return 0;
    return milliseconds(sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))]);
}

void printKind(const char *label, const char *expectation, KindTally &kind, double seconds) {
    std::sort(kind.latenciesUs.begin(), kind.latenciesUs.end());
    std::printf("  %-8s %8lld %-16s %8.1f/s  latency p50 %8.2f ms  p99 %8.2f ms  max %8.2f ms;"
                "  errors %lld, unanswered %lld, wrong %lld\n",
                label, static_cast<long long>(kind.expected), expectation, double(kind.expected) / seconds,
                percentile(kind.latenciesUs, 0.50), percentile(kind.latenciesUs, 0.99),
                kind.latenciesUs.empty() ? 0.0 : milliseconds(kind.latenciesUs.back()),
                static_cast<long long>(kind.errors), static_cast<long long>(kind.unanswered),
                static_cast<long long>(kind.wrong));
}

// Every acknowledged result is one row; a row nobody was told about can only
// come from a request that got no answer at all.
bool checkStored(const Tally &tally, const ScoreListDatabase &database) {
    QString problem;
    QHash<QString, ScoreListDatabase::Stored> stored = database.rowsByName(NamePrefix, &problem);
    if (!problem.isEmpty()) {
        std::printf("  check    cannot count the stored rows: %s\n", qPrintable(problem));
        return false;
    }
    qint64 missing = 0;
    qint64 doubled = 0;
    for (const QString &name : tally.acknowledged) {
        const int count = stored.take(name).count;
        missing += count == 0 ? 1 : 0;
        doubled += count > 1 ? 1 : 0;
    }
    qint64 refusedButStored = 0;
    for (const QString &name : tally.refused)
        refusedButStored += stored.contains(name) ? 1 : 0;
    const bool consistent = missing == 0 && doubled == 0 && tally.fresh.wrong == 0 && tally.repeats.wrong == 0;
    std::printf("  check    %zu \"###OK\" replies: %lld missing, %lld stored more than once; %lld rows "
                "without an \"###OK\" (%lld of them answered with an error, %lld requests never answered) -> %s\n",
                tally.acknowledged.size(), static_cast<long long>(missing), static_cast<long long>(doubled),
                static_cast<long long>(stored.size()), static_cast<long long>(refusedButStored),
                static_cast<long long>(tally.stillOpen),
                consistent ? "every \"###OK\" stored exactly once" : "MISMATCH");
    return consistent;
}

struct Run {
    QString program = QStringLiteral(ZANDREL_SCORES_PROGRAM);
    int seconds = 30;
    int clients = 64;
    qint64 preload = 0;
};

// The server makes its tables on the first start; the list is grown in them
// directly, then the server starts again on the full list.
bool preloadList(const char *label, const QString &address, const ScoreListDatabase &database, const Run &run) {
    QProcess server;
    QByteArray said;
    if (startScoresProgram(server, run.program, {"--database", address}, &said) == 0) {
        std::fprintf(stderr, "zandrel-scores did not start: %s\n", said.constData());
        return false;
    }
    stopScoresProgram(server);
    QElapsedTimer timer;
    timer.start();
    QString problem;
    if (!database.preload(run.preload, &problem)) {
        std::fprintf(stderr, "%s: cannot preload the list: %s\n", label, qPrintable(problem));
        return false;
    }
    std::printf("%-10s preloaded %lld rows in %.1f s\n", label, static_cast<long long>(run.preload),
                double(timer.elapsed()) / 1000.0);
    return true;
}

// Runs the clients against one database; false when a result was lost or doubled.
bool measure(const char *label, const QString &address, const Run &run, const ScoreListDatabase &database) {
    if (run.preload > 0 && !preloadList(label, address, database, run))
        return false;
    QProcess server;
    QByteArray said;
    // Every client comes from 127.0.0.1 here: the address has them all.
    const quint16 port = startScoresProgram(
        server, run.program,
        {"--database", address, "--limit", "0", "--max-connections-per-address", QString::number(run.clients)}, &said);
    if (port == 0) {
        std::fprintf(stderr, "zandrel-scores did not start: %s\n", said.constData());
        return false;
    }

    Tally tally;
    QElapsedTimer wall;
    const qint64 windowMs = qint64(run.seconds) * 1000;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 1; i <= run.clients; ++i)
        clients.push_back(std::make_unique<Client>(i, port, tally, wall, windowMs));
    wall.start();
    for (auto &client : clients)
        client->next();
    // After the measured time no request starts; the ones in flight finish.
    QTimer drain;
    QObject::connect(&drain, &QTimer::timeout, [&] {
        const bool idle =
            std::none_of(clients.begin(), clients.end(), [](const auto &client) { return client->busy(); });
        if (wall.elapsed() >= windowMs && (idle || wall.elapsed() >= windowMs + DrainLimitMs))
            QCoreApplication::exit();
    });
    drain.start(50);
    QCoreApplication::exec();
    // The rates count the requests answered after the last one started too.
    const double elapsed = double(wall.elapsed()) / 1000.0;
    tally.stillOpen = std::count_if(clients.begin(), clients.end(), [](const auto &client) { return client->busy(); });
    stopScoresProgram(server);
    clients.clear();

    std::printf("%-10s %d clients, %d s of requests, ended after %.1f s, %lld rows preloaded\n", label, run.clients,
                run.seconds, elapsed, static_cast<long long>(run.preload));
    printKind("new", "\"###OK\"", tally.fresh, elapsed);
    printKind("repeats", "already listed", tally.repeats, elapsed);
    const bool consistent = checkStored(tally, database);
    std::fflush(stdout);
    return consistent;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    auto option = [&](const QString &name, qint64 fallback, qint64 lowest, qint64 highest) {
        const qsizetype at = arguments.indexOf(name);
        const qint64 value = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toLongLong() : fallback;
        return std::clamp(value, lowest, highest);
    };
    Run run;
    run.seconds = int(option(QStringLiteral("--seconds"), run.seconds, 1, MaximumSeconds));
    run.clients = int(option(QStringLiteral("--clients"), run.clients, 1, MaximumClients));
    run.preload = option(QStringLiteral("--preload"), 0, 0, MaximumPreload);
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("--only"));
    const qsizetype programAt = arguments.indexOf(QStringLiteral("--program"));
    if (programAt >= 0 && programAt + 1 < arguments.size())
        run.program = arguments[programAt + 1];
    const QString only = onlyAt >= 0 && onlyAt + 1 < arguments.size() ? arguments[onlyAt + 1] : QString();

    bool consistent = true;
    if (only.isEmpty() || only == QLatin1String("sqlite")) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("load.db"));
        const ScoreListDatabase database(QStringLiteral("QSQLITE"),
                                         [&](QSqlDatabase &db) { db.setDatabaseName(path); });
        consistent &= measure("SQLite", QStringLiteral("sqlite:") + path, run, database);
    }
    if (only.isEmpty() || only == QLatin1String("postgresql")) {
        QString whyNot;
        // Durable, as a real site runs it.
        const std::unique_ptr<ThrowawayPostgres> postgres = ThrowawayPostgres::start(&whyNot, {true});
        QString problem;
        const QString address = postgres ? postgres->createDatabase(QStringLiteral("load"), &problem) : QString();
        if (address.isEmpty()) {
            std::printf("PostgreSQL skipped: %s\n", qPrintable(whyNot + problem));
        } else {
            const ScoreListDatabase database(QStringLiteral("QPSQL"), [&](QSqlDatabase &db) {
                db.setHostName(QStringLiteral("127.0.0.1"));
                db.setPort(postgres->port());
                db.setUserName(QStringLiteral("postgres"));
                db.setDatabaseName(QStringLiteral("load"));
            });
            consistent &= measure("PostgreSQL", address, run, database);
        }
    }
    return consistent ? 0 : 1;
}
