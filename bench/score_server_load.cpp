// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load on the score server over loopback: concurrent clients submit results
// for a bounded time against the real zandrel-scores program, on SQLite and
// on a private PostgreSQL server. Prints requests per second and latency
// percentiles, and checks that every "###OK" reply is exactly one stored row.
//
//   score_server_bench [--seconds N] [--clients N] [--only sqlite|postgresql]
#include "http_exchange.h"
#include "scores_program.h"
#include "throwaway_postgres.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int MaximumSeconds = 120;
constexpr int MaximumClients = 64;
constexpr qint64 MaximumRequests = 2'000'000;

struct Tally {
    qint64 stored = 0;
    qint64 alreadyListed = 0;
    qint64 other = 0;
    std::vector<qint64> latenciesUs;
};

// One client: submits new games on a kept-open connection, and every tenth
// time one of its earlier games again, which must come back as already listed.
class Client {
public:
    Client(int number, quint16 port, Tally &tally, const bool &running)
        : number_(number), connection_(QStringLiteral("127.0.0.1"), port), tally_(tally), running_(running) {}

    void next() {
        if (!running_ || qint64(tally_.latenciesUs.size()) >= MaximumRequests)
            return;
        ++sent_;
        const bool repeat = sent_ % 10 == 0 && lastGame_ != 0;
        const qint64 game = repeat ? lastGame_ : qint64(number_) * 10'000'000 + sent_;
        const QByteArray target = "/getscore.asp?v=20007&n=load%20" + QByteArray::number(number_) +
                                  "&s=" + QByteArray::number((game * 7919) % 100000) +
                                  "&g=" + QByteArray::number(game) + "&l=eng";
        timer_.start();
        connection_.get(target, [this, repeat, game](const HttpConnection::Response &response) {
            tally_.latenciesUs.push_back(timer_.nsecsElapsed() / 1000);
            if (response.ok && response.body.startsWith("sve u redu###OK") && !repeat)
                ++tally_.stored;
            else if (response.ok && response.body == "sve u redu###vec je na listi" && repeat)
                ++tally_.alreadyListed;
            else
                ++tally_.other;
            if (!repeat)
                lastGame_ = game;
            QTimer::singleShot(0, [this] { next(); });
        });
    }

private:
    int number_;
    HttpConnection connection_;
    Tally &tally_;
    const bool &running_;
    qint64 sent_ = 0;
    qint64 lastGame_ = 0;
    QElapsedTimer timer_;
};

qint64 storedRows(const QString &driver, const std::function<void(QSqlDatabase &)> &setUp) {
    qint64 rows = -1;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(driver, QStringLiteral("count"));
        setUp(database);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM scores")) && query.next())
                rows = query.value(0).toLongLong();
        } else {
            std::fprintf(stderr, "cannot count the rows: %s\n", qPrintable(database.lastError().text()));
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return rows;
}

qint64 percentile(std::vector<qint64> sorted, double fraction) {
    if (sorted.empty())
        return 0;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, size_t(fraction * double(sorted.size())))];
}

// Runs the clients against one database; false when a result was lost or doubled.
bool measure(const char *label, const QString &database, int seconds, int clientCount,
             const std::function<qint64()> &countRows) {
    QProcess server;
    QByteArray said;
    const quint16 port = startScoresProgram(server, QStringLiteral(ZANDREL_SCORES_PROGRAM),
                                            {"--database", database, "--limit", "0"}, &said);
    if (port == 0) {
        std::fprintf(stderr, "zandrel-scores did not start: %s\n", said.constData());
        return false;
    }

    Tally tally;
    bool running = true;
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 1; i <= clientCount; ++i)
        clients.push_back(std::make_unique<Client>(i, port, tally, running));
    QElapsedTimer wall;
    wall.start();
    for (auto &client : clients)
        client->next();
    QTimer::singleShot(seconds * 1000, [&] { running = false; });
    // Let the requests in flight finish, then stop.
    QTimer settle;
    QObject::connect(&settle, &QTimer::timeout, [&] {
        if (!running && wall.elapsed() > seconds * 1000 + 2000)
            QCoreApplication::exit();
    });
    settle.start(100);
    QCoreApplication::exec();
    const double elapsed = double(seconds);

    stopScoresProgram(server);
    clients.clear();

    const qint64 rows = countRows();
    const qint64 requests = qint64(tally.latenciesUs.size());
    std::printf("%-10s %d clients, %d s: %lld requests, %.0f requests/s, latency p50 %.2f ms, p99 %.2f ms; "
                "stored %lld, already listed %lld, other %lld; rows %lld\n",
                label, clientCount, seconds, static_cast<long long>(requests), double(requests) / elapsed,
                double(percentile(tally.latenciesUs, 0.50)) / 1000.0,
                double(percentile(tally.latenciesUs, 0.99)) / 1000.0, static_cast<long long>(tally.stored),
                static_cast<long long>(tally.alreadyListed), static_cast<long long>(tally.other),
                static_cast<long long>(rows));
    std::fflush(stdout);
    const bool consistent = rows == tally.stored && tally.other == 0;
    if (!consistent)
        std::printf("%-10s MISMATCH: rows stored differ from \"###OK\" replies, or unexpected replies\n", label);
    return consistent;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    auto option = [&](const QString &name, int fallback, int highest) {
        const qsizetype at = arguments.indexOf(name);
        const int value = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
        return std::clamp(value, 1, highest);
    };
    const int seconds = option(QStringLiteral("--seconds"), 30, MaximumSeconds);
    const int clientCount = option(QStringLiteral("--clients"), 8, MaximumClients);
    const qsizetype onlyAt = arguments.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt >= 0 && onlyAt + 1 < arguments.size() ? arguments[onlyAt + 1] : QString();

    bool consistent = true;
    if (only.isEmpty() || only == QLatin1String("sqlite")) {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("load.db"));
        consistent &= measure("SQLite", QStringLiteral("sqlite:") + path, seconds, clientCount, [&] {
            return storedRows(QStringLiteral("QSQLITE"), [&](QSqlDatabase &db) { db.setDatabaseName(path); });
        });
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
            consistent &= measure("PostgreSQL", address, seconds, clientCount, [&] {
                return storedRows(QStringLiteral("QPSQL"), [&](QSqlDatabase &db) {
                    db.setHostName(QStringLiteral("127.0.0.1"));
                    db.setPort(postgres->port());
                    db.setUserName(QStringLiteral("postgres"));
                    db.setDatabaseName(QStringLiteral("load"));
                });
            });
        }
    }
    return consistent ? 0 : 1;
}
