// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/saved_game_form.h"

#include "game/main_window_menus.h"

#include <algorithm>

namespace saved_game {

namespace {

constexpr int kCountKeys = 10; // "Sum0" .. "Sum9": nine colours and the Joker; the Joker's is never read back

QString key(const char *name, int index) { return QLatin1String(name) + QString::number(index); }
// The stones' keys: "Kamen", then "Kamen1" .. "Kamen4".
QString stoneKey(int index) { return index == 0 ? QStringLiteral("Kamen") : key("Kamen", index); }

// Codes a saved cell may hold besides a stone: empty, a chicken, or a mark a
// search, a walk or a found line left behind.
bool storableCode(int16_t c) {
    return c == code::Empty || isChicken(c) || c == code::SearchMark || c == code::Footprint ||
           c == code::RemovalPending;
}

template <typename Int> Int notNegative(Int value) { return std::max<Int>(value, 0); }

} // namespace

QString section(int slot) {
    if (slot < 0 || slot >= kSlots)
        return {};
    return slot == 0 ? QStringLiteral("Game") : key("Game", slot);
}

SettingsValues values(const GameState &game) {
    SettingsValues list;
    auto add = [&list](const QString &name, double value) { list.append({name, numberText(value)}); };
    add(QStringLiteral("Saved"), 1);
    add(QStringLiteral("Stamp2"), game.gameId);
    add(QStringLiteral("Laze"), game.cheated);
    for (int cell = 0; cell < kCells; ++cell)
        add(key("P", cell), game.board[cell]);
    add(QStringLiteral("Score"), game.score);
    for (int i = 0; i < kCountKeys; ++i)
        add(key("Sum", i), game.placedCount[i]);
    add(QStringLiteral("SumAll"), game.placedTotal);
    for (int k = 0; k < power::Kinds; ++k)
        add(key("Alat", k), game.superStock[k]);
    for (int i = 0; i < kStones; ++i)
        add(stoneKey(i), game.stones[i]);
    add(QStringLiteral("SuperMode"), game.cleanLevel);
    return list;
}

SavedPosition read(const SettingsStore &store, const QString &section) {
    SavedPosition game;
    game.saved = readInt16(store, section, QStringLiteral("Saved"), 0);
    game.gameId = readDouble(store, section, QStringLiteral("Stamp2"), -1);
    game.cheated = readInt16(store, section, QStringLiteral("Laze"), 0) > 0 ? 1 : 0;

    for (int i = 0; i < kStones; ++i) {
        const int16_t cell = readInt16(store, section, stoneKey(i), -1);
        game.stones[i] = cell >= 0 && cell < kCells ? cell : kDefaultStones[i];
    }
    // A stone stands only where the stones' list puts it; any other cell
    // claiming one would block the board with nothing to show for it.
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = readInt16(store, section, key("P", cell), code::Empty);
        game.cells[cell] = storableCode(c) ? c : code::Empty;
    }
    for (int16_t stone : game.stones)
        game.cells[stone] = code::Stone;

    game.score = notNegative(readInt32(store, section, QStringLiteral("Score"), 0));
    for (int colour = 0; colour < code::Colours; ++colour)
        game.placedCount[colour] = notNegative(readInt16(store, section, key("Sum", colour), 0));
    game.placedTotal = notNegative(readInt32(store, section, QStringLiteral("SumAll"), 0));
    for (int k = 0; k < power::Kinds; ++k)
        game.superStock[k] = notNegative(readInt16(store, section, key("Alat", k), 0));
    game.cleanLevel = notNegative(readInt16(store, section, QStringLiteral("SuperMode"), 0));
    return game;
}

} // namespace saved_game
