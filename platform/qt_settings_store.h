// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/settings_store.h"

#include <QSettings>

// The settings store over QSettings: the registry on Windows, an INI file in
// the user's configuration folder elsewhere. Sections are groups.
class QtSettingsStore : public SettingsStore {
public:
    // The player's own store, under the game's name.
    QtSettingsStore();
    // A store kept in the given INI file.
    explicit QtSettingsStore(const QString &iniFile);

    QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    std::optional<QString> find(const QString &section, const QString &key) const override;
    void remove(const QString &section, const QString &key) override;
    bool commit() override;

private:
    mutable QSettings settings_;
};
