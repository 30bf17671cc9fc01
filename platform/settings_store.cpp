// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings_store.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Surrounding blanks are ignored; empty text, text that is not a number, NaN and infinities all
// give nothing.
std::optional<double> parseNumber(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <typename Int>
Int readInteger(const SettingsStore &store, const QString &section, const QString &key, Int defaultValue) {
    // The default goes through numberText, so an absent key reads back the default itself.
    const auto value = parseNumber(store.read(section, key, numberText(defaultValue)));
    if (!value)
        return defaultValue;
    // Whole numbers are what the game writes; a stray fraction rounds as the
    // old conversions did (half to even).
    const double rounded = std::nearbyint(*value);
    // The range check is on the rounded value: "2.5" reads 2 and "3.5" reads 4, while "40000" for
    // an int16 reads the default.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return defaultValue;
    return static_cast<Int>(rounded);
}

} // namespace

QString numberText(double value) {
    // Integral values below 1e15 print as plain integers, 3.0 as "3"; others print with 17
    // significant digits so they read back to the same double, 0.1 as "0.10000000000000001".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return QString::number(value, 'g', 17);
}

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

int16_t readInt16(const SettingsStore &store, const QString &section, const QString &key, int16_t defaultValue) {
    return readInteger<int16_t>(store, section, key, defaultValue);
}

int32_t readInt32(const SettingsStore &store, const QString &section, const QString &key, int32_t defaultValue) {
    return readInteger<int32_t>(store, section, key, defaultValue);
}

double readDouble(const SettingsStore &store, const QString &section, const QString &key, double defaultValue) {
    return parseNumber(store.read(section, key, numberText(defaultValue))).value_or(defaultValue);
}

bool readBool(const SettingsStore &store, const QString &section, const QString &key, bool defaultValue) {
    const QString text = store.read(section, key, boolText(defaultValue)).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Neither word: "1" or "-2" is true, "0" is false, and any other text gives the default.
    const auto value = parseNumber(text);
    return value ? *value != 0 : defaultValue;
}

void writeNumber(SettingsStore &store, const QString &section, const QString &key, double value) {
    store.write(section, key, numberText(value));
}

void writeBool(SettingsStore &store, const QString &section, const QString &key, bool value) {
    store.write(section, key, boolText(value));
}

bool writeAll(SettingsStore &store, const QString &section, const SettingsValues &values) {
    // Each key's earlier text is kept as an optional, so a key that was absent is removed on undo
    // rather than written back empty.
    QList<QPair<QString, std::optional<QString>>> before;
    before.reserve(values.size());
    for (const auto &[key, text] : values) {
        before.append({key, store.find(section, key)});
        store.write(section, key, text);
    }
    if (store.commit())
        return true;
    // Undo in reverse, so a key named twice ends with its oldest text.
    for (auto it = before.crbegin(); it != before.crend(); ++it) {
        if (it->second)
            store.write(section, it->first, *it->second);
        else
            store.remove(section, it->first);
    }
    return false;
}
