// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_services.h"

BenchGame::BenchGame(uint64_t seed) : FakeServices(seed), form_(std::make_unique<MainWindowCore>(services)) {
    host.unscripted = Host::Answer::No;
    form_->start();
    // Quiet, as the Options menu makes it: nothing asks the player for sound.
    form_->setSoundEffects(false);
    clock.runUntil([this] { return !form_->flashRunning(); }, 10'000);
}

BenchGame::~BenchGame() { form_.reset(); }
