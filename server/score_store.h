// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listed_score.h"
#include "store_connection.h"
#include "submission.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The list in its database, through one connection. Every failure is
// answered, never thrown. A call that finds its connection gone (the server
// restarted) opens it again and runs once more; after a write that failed
// all the same, the next call opens it afresh, for a connection can be fine
// for reading and still unable to write.
class ScoreStore {
public:
    using Options = StoreOptions;

    enum class Outcome { Stored, AlreadyListed, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        qint64 place = 0; // 1 = best, up to one past the listed places; for Stored
        QString problem;  // for Failed, for the log only: it may name tables
    };
    struct Entry {
        Submission submission;
        QString clientAddress;
        QDateTime when;
    };

    explicit ScoreStore(Options options);

    // Connects and brings the schema up to date. False with the reason when
    // that failed or the database can be read but not written (the store
    // still reads then); tooNew tells a database of a later server apart,
    // which must not be used at all.
    bool open(QString *problem, bool *tooNew = nullptr);

    // The whole group in one transaction, so one sync makes all of it
    // durable: a result for each entry, in order, or Failed for all.
    QList<Result> submitGroup(const QList<Entry> &entries);
    Result submit(const Submission &submission, const QString &clientAddress, const QDateTime &when);

    // The best results, best first; an equal score lists the earlier first.
    std::optional<QList<ListedScore>> best(int count);
    // SQLite: copies what the log holds into the database file as far as no
    // reader still needs it, without waiting for the writer.
    void checkpoint();

private:
    template <typename Attempt> auto retriedOnce(Attempt attempt) -> decltype(attempt());
    std::optional<QList<Result>> storeGroup(const QList<Entry> &entries);
    std::optional<QList<ListedScore>> readBest(int count);

    StoreConnection connection_;
};
