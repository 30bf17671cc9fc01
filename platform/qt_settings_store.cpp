// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_settings_store.h"

#include <QStringList>

namespace {
const QString kName = QStringLiteral("Zandrel Redid");

QString path(const QString &section, const QString &key) { return section + QLatin1Char('/') + key; }
} // namespace

QtSettingsStore::QtSettingsStore() : settings_(QSettings::NativeFormat, QSettings::UserScope, kName, kName) {}

QtSettingsStore::QtSettingsStore(const QString &iniFile) : settings_(iniFile, QSettings::IniFormat) {}

QString QtSettingsStore::read(const QString &section, const QString &key, const QString &defaultValue) const {
    return find(section, key).value_or(defaultValue);
}

std::optional<QString> QtSettingsStore::find(const QString &section, const QString &key) const {
    const QVariant value = settings_.value(path(section, key));
    if (!value.isValid())
        return std::nullopt;
    // An INI value edited by hand with unquoted commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

void QtSettingsStore::remove(const QString &section, const QString &key) { settings_.remove(path(section, key)); }

void QtSettingsStore::write(const QString &section, const QString &key, const QString &value) {
    settings_.setValue(path(section, key), value);
}

bool QtSettingsStore::commit() {
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}
