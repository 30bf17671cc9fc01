// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listed_score.h"
#include "score_store.h"
#include "submission.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

// The database side of the server, off the network threads: store workers,
// each with its own connection on its own thread, take submissions from a
// bounded queue and commit all that arrived while they were busy in one
// transaction, so one disk sync serves them all. Each submission is answered
// only once its group is on disk. The pages are read through a connection of
// their own and kept between changes (see PageReader).
class StorePool {
public:
    struct Options {
        ScoreStore::Options store;
        int workers = 1; // one connection each; SQLite has one writer anyway
        std::size_t queueLimit = 1024;
        std::chrono::milliseconds statementTimeout{2000};
        // How long the first hundred are kept for the pages when no new
        // result enters them: another server may write to the same database.
        std::chrono::milliseconds pageCacheAge{1000};
    };
    using SubmitDone = std::function<void(ScoreStore::Result)>;              // runs on a worker thread
    using PageDone = std::function<void(std::optional<QList<ListedScore>>)>; // runs on a worker thread or at once
                                                                             // from the cache

    explicit StorePool(Options options);
    ~StorePool(); // finishes queued work, joins workers
    StorePool(const StorePool &) = delete;
    StorePool &operator=(const StorePool &) = delete;

    // Blocking, at start-up only. False with the reason when the database
    // cannot be used yet; the workers keep trying unless tooNew says it was
    // written by a later server.
    bool open(QString *problem, bool *tooNew = nullptr);

    // Thread-safe; Failed at once when the queue is full. May be called
    // before open(): the work waits for the workers.
    void submit(Submission s, QString clientAddress, QDateTime when, SubmitDone done);
    // Thread-safe; count <= 100.
    void best(int count, PageDone done);

private:
    class Workers;
    std::unique_ptr<Workers> workers_;
};
