// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fakes.h"

// Every key lives in one map under "section/key". An absent key returns the caller's default, so
// read alone cannot tell a missing key from one stored with that same text.
QString MemorySettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const {
    return values.value(section + '/' + key, defaultValue);
}

void MemorySettingsStore::write(const QString &section, const QString &key, const QString &value) {
    values.insert(section + '/' + key, value);
}

// Unlike read, find reports absence as nullopt, so a test can tell a stored empty text from no
// entry at all.
std::optional<QString> MemorySettingsStore::find(const QString &section, const QString &key) const {
    const auto it = values.constFind(section + '/' + key);
    if (it == values.constEnd())
        return std::nullopt;
    return *it;
}

void MemorySettingsStore::remove(const QString &section, const QString &key) { values.remove(section + '/' + key); }

bool MemorySettingsStore::commit() {
    // Every commit is counted, failed ones included. refuseWrites only changes the result, and
    // values already written stay in the map.
    ++commits;
    return !refuseWrites;
}

double ScriptedRandom::uniform() {
    // Scripted values come out first, oldest first. Once the queue is empty, every further draw
    // comes from the seeded fallback.
    if (queue_.empty())
        return fallback_.uniform();
    const double value = queue_.front();
    queue_.pop_front();
    return value;
}

std::vector<int16_t> RecordingSound::numbers() const {
    std::vector<int16_t> result;
    for (const Call &call : played)
        result.push_back(call.number);
    return result;
}

Host::Answer FakeHost::messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) {
    // The box is recorded before it is answered. With the script used up, an Ok-only box gets Ok
    // whatever unscripted holds, and any other button set gets unscripted.
    messages.push_back({title, text, buttons, icon});
    if (answers.empty())
        return buttons == Buttons::Ok ? Answer::Ok : unscripted;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeHost::showModal(Window window) {
    // The window is recorded first, then onShowModal runs synchronously, so showModal returns only
    // once the test's handler has finished, as a closed modal window would.
    windows.push_back(window);
    if (onShowModal)
        onShowModal(window);
}
