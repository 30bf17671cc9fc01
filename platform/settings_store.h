// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <optional>

// Text values kept between runs, addressed by section and key under the game's
// name. Reading never fails: a missing value gives the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString &section, const QString &key, const QString &defaultValue) const = 0;
    virtual void write(const QString &section, const QString &key, const QString &value) = 0;
    // The stored text of a key, or nothing when the key is absent.
    virtual std::optional<QString> find(const QString &section, const QString &key) const = 0;
    virtual void remove(const QString &section, const QString &key) = 0;
    // Ends an operation that wrote: brings the writes to the medium. False when
    // the medium refused them; the values stay readable for the rest of the run.
    virtual bool commit() = 0;
};

// Typed reads. A stored value that is not the number (or boolean) asked for,
// or that does not fit the width asked for, reads as the default.
int16_t readInt16(const SettingsStore &store, const QString &section, const QString &key, int16_t defaultValue);
int32_t readInt32(const SettingsStore &store, const QString &section, const QString &key, int32_t defaultValue);
double readDouble(const SettingsStore &store, const QString &section, const QString &key, double defaultValue);
// "True"/"False" (any case) or a number, non-zero meaning true.
bool readBool(const SettingsStore &store, const QString &section, const QString &key, bool defaultValue);

// Typed writes in the stored text form: plain decimal, "True" or "False".
void writeNumber(SettingsStore &store, const QString &section, const QString &key, double value);
void writeBool(SettingsStore &store, const QString &section, const QString &key, bool value);

// Keys of one section with their texts, in the order they are written.
using SettingsValues = QList<QPair<QString, QString>>;

// Writes the keys of a section as one operation: either all of them reach the
// medium, or, when it refuses, every key keeps the text it had (absent keys stay
// absent) for the rest of the run too, so nothing is ever half old, half new.
bool writeAll(SettingsStore &store, const QString &section, const SettingsValues &values);

QString numberText(double value);
QString boolText(bool value);
