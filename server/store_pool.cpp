// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_pool.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

namespace {

struct SubmitJob {
    Submission submission;
    QString clientAddress;
    QDateTime when;
    StorePool::SubmitDone done;
};

struct PageJob {
    int count = 0;
    StorePool::PageDone done;
};

using Job = std::variant<SubmitJob, PageJob>;

struct Opened {
    bool ok = false;
    bool tooNew = false;
    QString problem;
};

} // namespace

class StorePool::Workers {
public:
    explicit Workers(Options options) : options_(std::move(options)) {}

    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread &thread : threads_)
            thread.join();
    }

    bool open(QString *problem, bool *tooNew) {
        std::vector<std::future<Opened>> opened;
        for (int i = 0; i < std::max(1, options_.workers); ++i) {
            auto promise = std::make_shared<std::promise<Opened>>();
            opened.push_back(promise->get_future());
            threads_.emplace_back([this, promise] { run(*promise); });
        }
        Opened first;
        for (std::size_t i = 0; i < opened.size(); ++i) {
            Opened result = opened[i].get();
            if (i == 0 || (first.ok && !result.ok))
                first = result;
        }
        if (problem)
            *problem = first.problem;
        if (tooNew)
            *tooNew = first.tooNew;
        return first.ok;
    }

    void enqueue(Job job) {
        {
            std::unique_lock lock(mutex_);
            if (queue_.size() < options_.queueLimit && !stopping_) {
                queue_.push_back(std::move(job));
                lock.unlock();
                wake_.notify_one();
                return;
            }
        }
        refuse(job);
    }

private:
    static void refuse(Job &job) {
        if (auto *submit = std::get_if<SubmitJob>(&job))
            submit->done({ScoreStore::Outcome::Failed, 0, QStringLiteral("the queue of submissions is full")});
        else
            std::get<PageJob>(job).done(std::nullopt);
    }

    void run(std::promise<Opened> &opened) {
        ScoreStore store(options_.store);
        Opened result;
        result.ok = store.open(&result.problem, &result.tooNew);
        opened.set_value(result);
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            if (auto *submit = std::get_if<SubmitJob>(&job)) {
                submit->done(store.submit(submit->submission, submit->clientAddress, submit->when));
            } else {
                PageJob &page = std::get<PageJob>(job);
                page.done(store.best(page.count));
            }
        }
    }

    Options options_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

StorePool::StorePool(Options options) : workers_(std::make_unique<Workers>(std::move(options))) {}

StorePool::~StorePool() = default;

bool StorePool::open(QString *problem, bool *tooNew) { return workers_->open(problem, tooNew); }

void StorePool::submit(Submission s, QString clientAddress, QDateTime when, SubmitDone done) {
    workers_->enqueue(SubmitJob{std::move(s), std::move(clientAddress), std::move(when), std::move(done)});
}

void StorePool::best(int count, PageDone done) { workers_->enqueue(PageJob{count, std::move(done)}); }
