// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database_address.h"
#include "listed_score.h"
#include "submission.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

// The list in its database. Every failure is answered, never thrown: the
// connection is dropped and opened again on a later call, so a database
// that went away is used again as soon as it is back.
class ScoreStore {
public:
    struct Options {
        DatabaseAddress address;
        // SQLite: how long a write waits for another program's lock.
        std::chrono::milliseconds busyTimeout{2000};
        // After a failed connection, calls fail at once for this long
        // instead of each waiting for the database again.
        std::chrono::milliseconds reopenDelay{1000};
    };
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    enum class Outcome { Stored, AlreadyListed, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        qint64 place = 0; // 1 = best; for Stored
        QString problem;  // for Failed, for the log only: it may name tables
    };

    explicit ScoreStore(Options options, MonotonicClock clock = {});
    ~ScoreStore();
    ScoreStore(const ScoreStore &) = delete;
    ScoreStore &operator=(const ScoreStore &) = delete;

    // Connects and brings the schema up to date. False with the reason when
    // that failed; tooNew tells a database of a later server apart, which
    // must not be used at all.
    bool open(QString *problem, bool *tooNew = nullptr);

    Result submit(const Submission &submission, const QString &clientAddress, const QDateTime &when);

    // The best results, best first; an equal score lists the earlier first.
    std::optional<QList<ListedScore>> best(int count);

    // The reason of the last failure, for the log only: it may name tables.
    QString lastProblem() const { return problem_; }

private:
    bool ready();
    bool connect();
    void drop(const QString &problem);
    Result submitOnce(const Submission &submission, const QString &clientAddress, const QDateTime &when);
    Result insertAndPlace(QSqlDatabase &database, const Submission &submission, const QString &clientAddress,
                          const QDateTime &when);
    Result failed(QSqlQuery &query);

    Options options_;
    MonotonicClock clock_;
    QString connectionName_;
    bool connected_ = false;
    bool tooNew_ = false;
    std::optional<std::chrono::milliseconds> lastFailedConnect_;
    QString problem_;
};
