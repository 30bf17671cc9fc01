// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database_address.h"

#include <QSqlDatabase>
#include <QString>

#include <chrono>

class QSqlQuery;

// How the list's database is reached and how long it may take.
struct StoreOptions {
    DatabaseAddress address;
    // How long one statement may run, a wait for another program's lock
    // included.
    std::chrono::milliseconds statementTimeout{2000};
};

// One connection to the database of the list, used by the thread that made
// it only. Every statement is bounded by the statement timeout. A connection
// that went away is opened again by the next call that needs it, so a
// database that went away is used again as soon as it is back.
class StoreConnection {
public:
    explicit StoreConnection(StoreOptions options);
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    // Connected, or connected now with the schema brought up to date; false
    // while the database cannot be used, or never again once it was written
    // by a later server.
    bool ready();
    bool tooNew() const { return tooNew_; }
    DatabaseAddress::Kind kind() const { return options_.address.kind; }
    // False for an SQLite file this process may only read: SQLite then opens
    // it for reading, and every write fails.
    bool writable() const;

    QSqlDatabase database() const;
    // Runs a prepared statement within the statement timeout; on failure
    // the reason is kept. These steps are named apart from QSqlQuery's and
    // QSqlDatabase's own, which run unbounded and keep no reason, so that a
    // reader never takes one for the other.
    bool execStatement(QSqlQuery &query);
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    // After a failed call: true when the connection itself is gone (the
    // server restarted, the network broke). It is then closed, and the next
    // ready() opens it again at once.
    bool lost();
    // The next ready() opens the connection afresh.
    void close();

    QString problem() const { return problem_; }
    void setProblem(const QString &problem) { problem_ = problem; }

private:
    bool connect();
    void setUp(QSqlDatabase &database);
    bool transactionStep(bool (QSqlDatabase::*step)());
    // The limit of every statement from now on: the server's own on both
    // databases, checked by PostgreSQL itself and by SQLite's progress
    // handler.
    void limitStatements(QSqlDatabase &database, std::chrono::milliseconds limit);
    void startClock();
    void startClock(std::chrono::milliseconds limit);
    static int pastDeadline(void *connection);

    StoreOptions options_;
    QString name_;
    bool connected_ = false;
    bool tooNew_ = false;
    std::chrono::steady_clock::time_point deadline_;
    QString problem_;
};
