// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/game_settings.h"

#include "platform/settings_store.h"

namespace game_settings {

int32_t read(const SettingsStore &store, const Interval &setting) {
    // Bounds are inclusive, and an out-of-range value falls back to the default rather than being
    // clamped. For example, a stored walk speed of 5 reads as 100, not 10.
    const int32_t value = readInt32(store, kSection, setting.name(), setting.defaultValue);
    return value >= setting.minimum && value <= setting.maximum ? value : setting.defaultValue;
}

Timings storeTimings(SettingsStore &store, int32_t walk, int32_t dance) {
    // Values are clamped before writing. For example, a walk of 600 is stored and returned as 500.
    // The result of the write is not checked, so the same timings come back either way.
    const Timings kept{kWalkSpeed.clamped(walk), kDanceTime.clamped(dance)};
    writeAll(store, kSection,
             {{kWalkSpeed.name(), numberText(kept.walk)}, {kDanceTime.name(), numberText(kept.dance)}});
    return kept;
}

picture_theme::Theme readTheme(const SettingsStore &store) {
    const QString stored = store.read(kSection, kTheme, picture_theme::storedName(kDefaultTheme));
    // A stored name the theme list does not recognise gives the default look.
    return picture_theme::fromStoredName(stored).value_or(kDefaultTheme);
}

void storeTheme(SettingsStore &store, picture_theme::Theme theme) {
    writeAll(store, kSection, {{kTheme, picture_theme::storedName(theme)}});
}

} // namespace game_settings
