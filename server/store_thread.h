// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "score_store.h"

#include <QString>

#include <functional>
#include <future>
#include <thread>

// A thread with a database connection of its own: it opens its store, tells
// how that went, and then runs its loop until the loop returns. A store that
// could not be opened yet is handed to the loop all the same: it tries again
// on every call.
class StoreThread {
public:
    using Loop = std::function<void(ScoreStore &store)>;

    StoreThread(ScoreStore::Options options, Loop loop);
    ~StoreThread(); // waits for the loop to return
    StoreThread(const StoreThread &) = delete;
    StoreThread &operator=(const StoreThread &) = delete;

    // Blocks until the first attempt to open the store is over.
    bool opened(QString *problem, bool *tooNew);

private:
    struct Opening {
        bool ok = false;
        bool tooNew = false;
        QString problem;
    };
    std::promise<Opening> promise_;
    std::shared_future<Opening> opening_;
    std::thread thread_;
};
