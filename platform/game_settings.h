// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture_theme.h"

#include <QString>

#include <cstdint>

class SettingsStore;

// The player's settings: one section, its keys, and for the two animation
// timings the range the speed window offers and the default.
namespace game_settings {

inline const QString kSection = QStringLiteral("Settings");
inline const QString kFootprints = QStringLiteral("Steps");
inline const QString kSoundEffects = QStringLiteral("Sound");
// The look of the pictures, by its stored name; a name the game does not
// know (a later version's look, a hand edit) reads as the farmyard.
inline const QString kTheme = QStringLiteral("Theme");
inline constexpr picture_theme::Theme kDefaultTheme = picture_theme::Theme::Farmyard;
picture_theme::Theme readTheme(const SettingsStore &store);
// A refused write keeps the stored look; the switch holds for this run.
void storeTheme(SettingsStore &store, picture_theme::Theme theme);

struct Interval {
    const char *key;
    int32_t defaultValue;
    int32_t minimum;
    int32_t maximum;

    QString name() const { return QLatin1String(key); }
    int32_t clamped(int32_t value) const { return value < minimum ? minimum : value > maximum ? maximum : value; }
};
inline constexpr Interval kWalkSpeed{"Timer1", 100, 10, 500};
inline constexpr Interval kDanceTime{"Timer2", 1500, 100, 5000};

// A stored value outside the range (edited by hand, or broken) would stall the
// walk or make the dance endless: it reads as the default.
int32_t read(const SettingsStore &store, const Interval &setting);

// The two animation timings, in milliseconds.
struct Timings {
    int32_t walk;
    int32_t dance;
};
// Keeps each timing within its range and stores both, all or nothing. A store
// that refuses them keeps its old values; the timings come back kept in range
// all the same, for the board to take for this run.
Timings storeTimings(SettingsStore &store, int32_t walk, int32_t dance);

} // namespace game_settings
