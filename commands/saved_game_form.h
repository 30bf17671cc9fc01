// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/saved_position.h"
#include "game/state.h"
#include "platform/settings_store.h"

#include <QString>

#include <array>
#include <cstdint>

// The stored form of a saved game: one section of the settings store per
// slot, 124 keys of plain decimal text.
namespace saved_game {

// The section of slot 0..4 ("Game", "Game1" .. "Game4"); empty for any other index.
QString section(int slot);

// The game's keys and texts, in the order they are stored.
SettingsValues values(const GameState &game);

// A slot's game as it is read back. Every value is checked: a key that is
// absent, not a number, out of its width or unsound for the board (a code no
// cell can hold, a stone off the board, a negative count) takes its default.
SavedPosition read(const SettingsStore &store, const QString &section);

// Where the stones go when a slot names none.
constexpr std::array<int16_t, kStones> kDefaultStones{55, 7, 30, 59, 96};

} // namespace saved_game
