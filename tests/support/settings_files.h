// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/settings_store.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

// Settings files on disk, as a player or a damaged disk leaves them.
namespace settings_files {

inline QByteArray contents(const QString &name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

inline void overwrite(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// What the file holds on disk, read from a copy of it under a name of its
// own: a QSettings over the file itself would share the open store's view of
// it, writes still waiting included.
inline std::unique_ptr<QSettings> onDisk(const QString &name) {
    static int copies = 0;
    const QString copy = name + QStringLiteral(".read%1").arg(++copies);
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(name, copy));
    return std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

using Texts = std::map<std::string, std::string>;

// Keys with their texts, as a failure shows them.
inline Texts texts(const SettingsValues &values) {
    Texts out;
    for (const auto &[key, text] : values)
        out[key.toStdString()] = text.toStdString();
    return out;
}

// The texts a section holds for the given keys.
inline Texts stored(const QSettings &settings, const QString &section, const SettingsValues &keys) {
    Texts out;
    for (const auto &[key, text] : keys) {
        const QVariant value = settings.value(section + '/' + key);
        out[key.toStdString()] = value.isValid() ? value.toString().toStdString() : "(absent)";
    }
    return out;
}

} // namespace settings_files
