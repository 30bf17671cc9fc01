// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store_thread.h"

// Members are built in declared order, so promise_ and opening_ exist before thread_ starts; the
// thread fulfils the promise once, after its first open, and keeps that store for the loop.
StoreThread::StoreThread(ScoreStore::Options options, Loop loop)
    : opening_(promise_.get_future().share()), thread_([this, options = std::move(options), loop = std::move(loop)] {
          ScoreStore store(options);
          Opening opening;
          opening.ok = store.open(&opening.problem, &opening.tooNew);
          promise_.set_value(opening);
          loop(store);
      }) {}

StoreThread::~StoreThread() { thread_.join(); }

bool StoreThread::opened(QString *problem, bool *tooNew) {
    // A shared future can be read more than once.
    const Opening &opening = opening_.get();
    if (problem)
        *problem = opening.problem;
    if (tooNew)
        *tooNew = opening.tooNew;
    return opening.ok;
}
