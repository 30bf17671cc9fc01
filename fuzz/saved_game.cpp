// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The five saved games as a settings file of any bytes leaves them: each
// slot read back must be a game the board can hold, and must survive being
// saved and read again unchanged.

#include "commands/saved_game_form.h"
#include "fuzz_check.h"
#include "game/main_window_menus.h"
#include "settings_lines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

auto fieldsOf(const SavedPosition &p) {
    return std::tie(p.saved, p.gameId, p.cheated, p.cells, p.score, p.placedCount, p.placedTotal, p.superStock,
                    p.stones, p.cleanLevel);
}

bool isStone(const std::array<int16_t, kStones> &stones, int cell) {
    return std::find(stones.begin(), stones.end(), cell) != stones.end();
}

// What a slot read back may hold, whatever the file said.
void checkSound(const SavedPosition &game) {
    FUZZ_CHECK(std::isfinite(game.gameId));
    FUZZ_CHECK(game.cheated == 0 || game.cheated == 1);
    for (int16_t stone : game.stones)
        FUZZ_CHECK(stone >= 0 && stone < kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = game.cells[cell];
        if (isStone(game.stones, cell)) {
            FUZZ_CHECK(c == code::Stone);
        } else {
            FUZZ_CHECK(c == code::Empty || isChicken(c) || c == code::SearchMark || c == code::Footprint ||
                       c == code::RemovalPending);
        }
    }
    FUZZ_CHECK(game.score >= 0);
    FUZZ_CHECK(game.placedTotal >= 0);
    FUZZ_CHECK(game.cleanLevel >= 0);
    for (int16_t count : game.placedCount)
        FUZZ_CHECK(count >= 0);
    for (int16_t stock : game.superStock)
        FUZZ_CHECK(stock >= 0);
}

// The game a slot restores, as the board would hold it when saved again.
GameState gameOf(const SavedPosition &saved) {
    GameState game;
    std::copy(saved.cells.begin(), saved.cells.end(), game.board.begin());
    game.gameId = saved.gameId;
    game.cheated = saved.cheated;
    game.score = saved.score;
    std::copy(saved.placedCount.begin(), saved.placedCount.end(), game.placedCount.begin());
    game.placedTotal = saved.placedTotal;
    std::copy(saved.superStock.begin(), saved.superStock.end(), game.superStock.begin());
    std::copy(saved.stones.begin(), saved.stones.end(), game.stones.begin());
    game.cleanLevel = saved.cleanLevel;
    return game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    MemorySettingsStore store;
    fillStore(store, saved_game::section(0), data, size);

    for (int slot = 0; slot < kSlots; ++slot) {
        const QString section = saved_game::section(slot);
        // A slot the file never names reads as all defaults, the same for
        // every input: the first slot stands for them.
        if (slot > 0 && !namesSection(store, section))
            continue;
        const SavedPosition saved = saved_game::read(store, section);
        checkSound(saved);

        MemorySettingsStore again;
        FUZZ_CHECK(writeAll(again, section, saved_game::values(gameOf(saved))));
        SavedPosition back = saved_game::read(again, section);
        FUZZ_CHECK(back.saved == 1);
        back.saved = saved.saved;
        FUZZ_CHECK(fieldsOf(back) == fieldsOf(saved));
    }

    return 0;
}
