// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_services.h"

QString BenchGame::Store::read(const QString &section, const QString &key, const QString &defaultValue) const {
    return values_.value(section + '/' + key, defaultValue);
}

void BenchGame::Store::write(const QString &section, const QString &key, const QString &value) {
    values_.insert(section + '/' + key, value);
}

std::optional<QString> BenchGame::Store::find(const QString &section, const QString &key) const {
    const auto it = values_.constFind(section + '/' + key);
    return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void BenchGame::Store::remove(const QString &section, const QString &key) { values_.remove(section + '/' + key); }

BenchGame::BenchGame(uint64_t seed)
    : random(seed), services_{settings_, clock, random, sound_, host_, offline_, offline_, development_},
      form_(std::make_unique<Form1>(services_)) {
    form_->Form_Load();
    clock.runUntil([this] { return !form_->flashRunning(); }, 10'000);
}

BenchGame::~BenchGame() { form_.reset(); }
