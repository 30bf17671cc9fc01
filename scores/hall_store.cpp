// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/hall_store.h"

#include <cmath>
#include <optional>

namespace hall_store {
namespace {

// The offsets that disguise the copies.
constexpr double kOffset1 = 24819;
constexpr double kOffset3 = 3260;

QString key(const char *prefix, int rank) { return QLatin1String(prefix) + QString::number(rank); }

// A stored number, its default when absent, nothing when it is no number.
std::optional<double> storedNumber(const SettingsStore &store, const QString &key, double defaultValue) {
    // An absent key yields its default, and the defaults decode to zero (24819 minus kOffset1 for
    // wS1, 0 for wS2, kOffset3 for wS3), so a missing rank loads as score 0 and games 0 instead of
    // failing.
    const std::optional<QString> text = store.find(kSection, key);
    if (!text)
        return defaultValue;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    // Text that is no number, or that is infinite or NaN, gives nothing, which load counts as a
    // failure.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool allEqual(double a, double b, double c) { return a == b && b == c; }

} // namespace

HallTable load(const SettingsStore &store) {
    HallTable table;
    int failures = 0;
    for (int r = 0; r < kHallRanks; ++r) {
        table.names[r] = store.read(kSection, key("wN", r), QString());
        const auto s1 = storedNumber(store, key("wS1", r), kOffset1);
        const auto s2 = storedNumber(store, key("wS2", r), 0);
        const auto s3 = storedNumber(store, key("wS3", r), kOffset3);
        const auto g1 = storedNumber(store, key("wG1", r), 0);
        const auto g2 = storedNumber(store, key("wG2", r), 0);
        const auto g3 = storedNumber(store, key("wG3", r), 0);
        // An unreadable copy adds one failure for scores and one for games and skips the rank.
        if (!s1 || !s2 || !s3 || !g1 || !g2 || !g3) {
            failures += 2;
            continue;
        }
        // Each copy is undone by its own formula: score 500 is stored as 25319, 1500 and 4260, and
        // each of these gives back 500.
        const double S1 = std::trunc(*s1 - kOffset1);
        const double S2 = std::trunc(*s2 / 3);
        const double S3 = std::trunc((*s3 - kOffset3) / 2);
        // The games copies also carry the score, so the decoded score comes off first: 10 games at
        // score 500 are stored as 25329, 1510 and 4270, and each decodes to 10.
        const double G1 = std::trunc(*g1 - S1 - kOffset1);
        const double G2 = std::trunc(*g2 - 3 * S2);
        const double G3 = std::trunc(*g3 - 2 * S3 - kOffset3);
        failures += allEqual(S1, S2, S3) ? 0 : 1;
        failures += allEqual(G1, G2, G3) ? 0 : 1;
        table.scores[r] = S1;
        table.games[r] = G1;
    }
    // A single failure in any rank gives a default table in place of the partly read one.
    return failures > 0 ? HallTable{} : table;
}

SettingsValues values(const HallTable &table) {
    SettingsValues out;
    // Each rank has seven entries: its name, then three score copies and three games copies.
    out.reserve(kHallRanks * 7);
    for (int r = 0; r < kHallRanks; ++r) {
        const double s = table.scores[r];
        const double g = table.games[r];
        out.append({key("wN", r), table.names[r]});
        out.append({key("wS1", r), numberText(s + kOffset1)});
        out.append({key("wS2", r), numberText(s * 3)});
        out.append({key("wS3", r), numberText(s * 2 + kOffset3)});
        out.append({key("wG1", r), numberText(g + s + kOffset1)});
        out.append({key("wG2", r), numberText(g + s * 3)});
        out.append({key("wG3", r), numberText(g + s * 2 + kOffset3)});
    }
    return out;
}

bool save(SettingsStore &store, const HallTable &table) { return writeAll(store, kSection, values(table)); }

} // namespace hall_store
