// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page_reader.h"

#include "protocol/score_protocol.h"

PageReader::~PageReader() {
    {
        // Set under the lock so serve's wait sees it. serve still answers pages queued by then
        // before it returns; pages left in waiting_ afterwards get nullopt in the loop below.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.reset();
    for (auto &[count, done] : waiting_)
        done(std::nullopt);
}

bool PageReader::start(const ScoreStore::Options &store, QString *problem, bool *tooNew) {
    // serve runs on the store thread with that thread's connection and captures this. The
    // destructor resets thread_ before the other members go.
    thread_ = std::make_unique<StoreThread>(store, [this](ScoreStore &connection) { serve(connection); });
    return thread_->opened(problem, tooNew);
}

// Callers hold mutex_. With maximumAge_ of 5 seconds, rows kept at time t serve reads until just
// before t+5s.
bool PageReader::fresh() const { return kept_ && std::chrono::steady_clock::now() - keptAt_ < maximumAge_; }

void PageReader::read(int count, Done done) {
    std::unique_lock lock(mutex_);
    if (fresh()) {
        const std::shared_ptr<const QList<ListedScore>> rows = kept_;
        lock.unlock();
        // The shared rows are taken under the lock and trimmed outside it: count 10 of 100 rows
        // gives 10, count 10 of 3 rows gives 3.
        done(rows->first(std::min<qsizetype>(count, rows->size())));
        return;
    }
    waiting_.emplace_back(count, std::move(done));
    lock.unlock();
    wake_.notify_one();
}

void PageReader::invalidate() {
    std::lock_guard lock(mutex_);
    // Counting changes lets serve tell that a read overlapped an invalidate.
    kept_.reset();
    ++changes_;
}

void PageReader::serve(ScoreStore &store) {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty())
            return;
        // Every page waiting now is answered by one read that starts after
        // it asked; pages asked for meanwhile wait for the next one.
        Waiting answering = std::exchange(waiting_, {});
        const unsigned long long changesBefore = changes_;
        lock.unlock();

        const std::optional<QList<ListedScore>> rows = store.best(ScoreProtocol::ListedPlaces);

        lock.lock();
        // If invalidate ran during the read, the rows may lack the new result. They still answer
        // the pages that asked before it, but are not kept, so the next page reads again.
        if (rows && changes_ == changesBefore) {
            kept_ = std::make_shared<const QList<ListedScore>>(*rows);
            keptAt_ = std::chrono::steady_clock::now();
        }
        lock.unlock();
        // done runs on the reader thread without the lock held.
        for (auto &[count, done] : answering) {
            if (rows)
                done(rows->first(std::min<qsizetype>(count, rows->size())));
            else
                done(std::nullopt);
        }
    }
}
