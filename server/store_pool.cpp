// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_pool.h"

#include "page_reader.h"
#include "protocol/score_protocol.h"
#include "store_thread.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace {

// Enough to make one sync serve a crowd, few enough that the other workers
// of a PostgreSQL pool share a burst.
constexpr std::size_t LargestGroup = 256;

// How often SQLite's log is copied into the database file while results
// come in, beside the writer: when the writer's own copy falls due (every
// thousand pages, right after a commit, where only it can start the log
// afresh) little is left to copy and sync, so the next group waits less.
constexpr std::chrono::milliseconds CheckpointInterval{250};

struct Job {
    ScoreStore::Entry entry;
    StorePool::SubmitDone done;
};

} // namespace

class StorePool::Workers {
public:
    explicit Workers(Options options) : options_(std::move(options)), pages_(options_.pageCacheAge) {
        options_.store.statementTimeout = options_.statementTimeout;
    }

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        wakeCheckpointer_.notify_all();
        // Each worker finishes the queue before it returns; without workers
        // nothing would.
        threads_.clear();
        for (Job &job : queue_)
            job.done({ScoreStore::Outcome::Failed, 0, QStringLiteral("the server stopped")});
    }

    bool open(QString *problem, bool *tooNew) {
        // SQLite takes one writer at a time: more connections would only
        // wait for each other's locks.
        const int count =
            options_.store.address.kind == DatabaseAddress::Kind::SQLite ? 1 : std::max(1, options_.workers);
        // One after another: the first brings the schema up to date before
        // any other connection, the pages' among them, looks at it.
        bool ok = true;
        for (int i = 0; i < count; ++i)
            ok = startWriter(ok ? problem : nullptr, ok ? tooNew : nullptr) && ok;
        if (options_.store.address.kind == DatabaseAddress::Kind::SQLite)
            threads_.push_back(
                std::make_unique<StoreThread>(options_.store, [this](ScoreStore &store) { checkpoints(store); }));
        return pages_.start(options_.store, ok ? problem : nullptr, ok ? tooNew : nullptr) && ok;
    }

    void submit(Job job) {
        std::unique_lock lock(mutex_);
        if (queue_.size() >= options_.queueLimit) {
            lock.unlock();
            job.done({ScoreStore::Outcome::Failed, 0, QStringLiteral("too many submissions are waiting")});
            return;
        }
        queue_.push_back(std::move(job));
        lock.unlock();
        wake_.notify_one();
    }

    void best(int count, PageDone done) { pages_.read(count, std::move(done)); }

private:
    bool startWriter(QString *problem, bool *tooNew) {
        threads_.push_back(std::make_unique<StoreThread>(options_.store, [this](ScoreStore &store) { serve(store); }));
        return threads_.back()->opened(problem, tooNew);
    }

    void serve(ScoreStore &store) {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            // Everything that came while the last group was committed.
            const auto end = queue_.begin() + qsizetype(std::min(queue_.size(), LargestGroup));
            std::vector<Job> group(std::make_move_iterator(queue_.begin()), std::make_move_iterator(end));
            queue_.erase(queue_.begin(), end);
            lock.unlock();

            QList<ScoreStore::Entry> entries;
            entries.reserve(qsizetype(group.size()));
            for (const Job &job : group)
                entries.append(job.entry);
            const QList<ScoreStore::Result> results = store.submitGroup(entries);
            // The pages learn of a change before anyone is told of it.
            const bool listedChanged = std::any_of(results.begin(), results.end(), [](const ScoreStore::Result &r) {
                return r.outcome == ScoreStore::Outcome::Stored && r.place <= ScoreProtocol::ListedPlaces;
            });
            if (listedChanged)
                pages_.invalidate();
            {
                std::lock_guard counting(mutex_);
                ++groups_;
            }
            for (std::size_t i = 0; i < group.size(); ++i)
                group[i].done(results[qsizetype(i)]);
        }
    }

    void checkpoints(ScoreStore &store) {
        std::unique_lock lock(mutex_);
        unsigned long long copied = groups_;
        while (!wakeCheckpointer_.wait_for(lock, CheckpointInterval, [this] { return stopping_; })) {
            if (groups_ == copied)
                continue;
            copied = groups_;
            lock.unlock();
            store.checkpoint();
            lock.lock();
        }
    }

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable wakeCheckpointer_;
    unsigned long long groups_ = 0; // committed or not
    std::deque<Job> queue_;
    bool stopping_ = false;
    PageReader pages_;
    std::vector<std::unique_ptr<StoreThread>> threads_; // last: they stop before what they use goes
};

StorePool::StorePool(Options options) : workers_(std::make_unique<Workers>(std::move(options))) {}

StorePool::~StorePool() = default;

bool StorePool::open(QString *problem, bool *tooNew) { return workers_->open(problem, tooNew); }

void StorePool::submit(Submission s, QString clientAddress, QDateTime when, SubmitDone done) {
    workers_->submit({{std::move(s), std::move(clientAddress), std::move(when)}, std::move(done)});
}

void StorePool::best(int count, PageDone done) { workers_->best(count, std::move(done)); }
