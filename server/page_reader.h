// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listed_score.h"
#include "score_store.h"
#include "store_thread.h"

#include <QList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// The first hundred of the list for the pages, read through a connection and
// a thread of their own so that a page never waits behind submissions. The
// last read is kept until a new result enters it or it grows old (another
// server may write to the same database): pages asked for meanwhile are
// answered at once, even while the database is locked or slow.
class PageReader {
public:
    using Done = std::function<void(std::optional<QList<ListedScore>>)>;

    explicit PageReader(std::chrono::milliseconds maximumAge) : maximumAge_(maximumAge) {}
    ~PageReader(); // answers the pages still waiting, then stops
    PageReader(const PageReader &) = delete;
    PageReader &operator=(const PageReader &) = delete;

    // Opens the reader's connection, blocking; pages asked for before wait
    // for it.
    bool start(const ScoreStore::Options &store, QString *problem, bool *tooNew);

    // count <= 100. Runs done at once from the kept rows, or on the reader's
    // thread once they are read.
    void read(int count, Done done);
    // A result entered the first hundred.
    void invalidate();

private:
    using Waiting = std::vector<std::pair<int, Done>>;
    void serve(ScoreStore &store);
    bool fresh() const;

    const std::chrono::milliseconds maximumAge_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<const QList<ListedScore>> kept_;
    std::chrono::steady_clock::time_point keptAt_;
    unsigned long long changes_ = 0;
    Waiting waiting_;
    bool stopping_ = false;
    std::unique_ptr<StoreThread> thread_;
};
