#include "bench_services.h"

QString BenchGame::Store::read(const QString &section, const QString &key, const QString &defaultValue) const {
    return values_.value(section + '/' + key, defaultValue);
}

void BenchGame::Store::write(const QString &section, const QString &key, const QString &value) {
    values_.insert(section + '/' + key, value);
}

BenchGame::BenchGame(uint64_t seed)
    : random(seed), services_{settings_, clock, random, sound_, host_}, form_(std::make_unique<Form1>(services_)) {
    form_->Form_Load();
    clock.runUntil([this] { return !form_->flashRunning(); }, 10'000);
}

BenchGame::~BenchGame() { form_.reset(); }
