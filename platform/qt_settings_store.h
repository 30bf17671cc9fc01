// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/settings_store.h"

#include <QSettings>

#include <chrono>
#include <functional>
#include <memory>

// The settings store over QSettings: the registry on Windows, an INI file in
// the user's configuration folder elsewhere. Sections are groups.
//
// Every operation is judged on its own: a write refused once (a full disk, a
// blocked folder) does not make the later ones fail. The values reach the
// medium only at commit(), never from the event loop, and a save never waits
// long for the file's lock. A file the reader did not take in whole (a stray
// quote or a garbled line of a hand edit) is kept beside it before it is
// written back from what was read, and a commit counts by what reached the
// file.
class QtSettingsStore : public SettingsStore {
public:
    // The player's own store, under the game's name.
    QtSettingsStore();
    // A store kept in the given INI file.
    explicit QtSettingsStore(const QString &iniFile);
    ~QtSettingsStore() override;

    QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    std::optional<QString> find(const QString &section, const QString &key) const override;
    void remove(const QString &section, const QString &key) override;
    bool commit() override;

    // How long a save waits for the lock of another running program before
    // it is refused, and the age from which a lock counts as left behind.
    void setLockTimes(std::chrono::milliseconds wait, std::chrono::milliseconds staleAfter) {
        lockWait_ = wait;
        staleLock_ = staleAfter;
    }

private:
    explicit QtSettingsStore(std::function<std::unique_ptr<QSettings>()> open);
    void renew();
    bool lockIsFree() const;
    bool isIniFile() const;

    std::function<std::unique_ptr<QSettings>()> open_;
    std::unique_ptr<QObject> holdUpdates_;
    std::unique_ptr<QSettings> settings_;
    std::chrono::milliseconds lockWait_;
    std::chrono::milliseconds staleLock_;
};
