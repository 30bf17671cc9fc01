// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_table.h"
#include "platform/settings_store.h"

// The hall of fame as it is kept in the settings store: section "Game", seven
// keys a rank, every number standing three times in a different disguise so
// that a hand-edited entry gives itself away.
namespace hall_store {

inline const QString kSection = QStringLiteral("Game");

// Reads the eight ranks. When the copies of any number disagree anywhere (a
// stored value that is no number counts as disagreeing), the whole table
// comes back empty; the store itself is left alone.
HallTable load(const SettingsStore &store);

// The 56 keys of a table with their texts, rank 0 first and within a rank
// the name, the three score copies, then the three game copies.
SettingsValues values(const HallTable &table);

// Writes the whole table as one operation: false when the medium refused it,
// in which case the stored table stays as it was.
bool save(SettingsStore &store, const HallTable &table);

} // namespace hall_store
