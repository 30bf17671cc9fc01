// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "http_exchange.h"
#include "score_server.h"
#include "score_store.h"
#include "store_pool.h"
#include "throwaway_postgres.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <chrono>
#include <memory>
#include <ostream>

enum class Backend { SQLite, PostgreSQL };

// Names the backend in test output.
void PrintTo(Backend backend, std::ostream *out);

// The private PostgreSQL server of this test program, started on first use
// and stopped when the program ends. Null, with the reason, when it cannot run.
ThrowawayPostgres *sharedPostgres(QString *whyNot);

// A fresh, empty database of the backend for one test: its address for
// --database, or an empty text with the reason in *whyNot. An SQLite file
// lives in *folder.
QString freshDatabase(Backend backend, std::unique_ptr<QTemporaryDir> &folder, QString *whyNot);

// A connection of the test's own to that database, as another program would
// open it.
QSqlDatabase sideConnection(const QString &databaseAddress, const QString &connectionName);

// Another program holding the list's table in an open transaction until
// release() or the end of this object. SQLite: it has written (sqliteWrite),
// so no other writer gets in, while readers go on. PostgreSQL: it holds the
// table against readers and writers alike.
class TableLock {
public:
    TableLock(const QString &databaseAddress, const QString &sqliteWrite);
    ~TableLock() { release(); }
    TableLock(const TableLock &) = delete;
    TableLock &operator=(const TableLock &) = delete;
    bool held() const { return held_; }
    void release();

private:
    QString name_;
    bool held_ = false;
};

// A real server on 127.0.0.1 and a free port, on a fresh database of the
// backend under test; the submission limit runs on a clock the test moves.
class BackendTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or starts again) the server with these settings on the
    // fixture's database. databaseTimeout: how long one database call may
    // wait, for a lock or for an answer; by default long enough that a
    // machine busy with other work never fails a submission.
    // pageCacheAge: how long the list pages are kept between changes.
    void startServer(const ServerSettings &settings,
                     std::chrono::milliseconds databaseTimeout = std::chrono::seconds(10),
                     std::chrono::milliseconds pageCacheAge = std::chrono::seconds(1));
    void stopServer();

    // The reply body of a submission; values are percent-encoded here, the
    // name as UTF-8 like the game sends it.
    QByteArray submit(const QString &name, qint64 score, qint64 game, const QByteArray &language = "eng");
    QByteArray submitQuery(const QByteArray &encodedQuery);
    HttpConnection::Response get(const QByteArray &target) { return httpGet(server_->port(), target); }

    ServerSettings defaults() const;

    QString databaseAddress_;
    std::unique_ptr<QTemporaryDir> folder_;
    // A connection of the test's own to the server's database, fresh for
    // each look, to see what was stored.
    std::unique_ptr<ScoreStore> stored() const;

    std::unique_ptr<StorePool> pool_;
    std::unique_ptr<ScoreServer> server_;
    QStringList log_;
    std::chrono::milliseconds now_{1'000'000};
};

std::string backendName(const ::testing::TestParamInfo<Backend> &info);
