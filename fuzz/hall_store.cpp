// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hall of fame as a settings file of any bytes leaves it: a table that
// is taken holds whole numbers, is stored again in a form that reads back
// the same, and its best entry is published to the address it belongs at.

#include "scores/hall_store.h"
#include "fuzz_check.h"
#include "published_address.h"
#include "scores/submission.h"
#include "settings_lines.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    MemorySettingsStore store;
    fillStore(store, hall_store::kSection, data, size);

    const HallTable table = hall_store::load(store);
    for (int r = 0; r < kHallRanks; ++r) {
        FUZZ_CHECK(std::isfinite(table.scores[r]) && std::trunc(table.scores[r]) == table.scores[r]);
        FUZZ_CHECK(std::isfinite(table.games[r]) && std::trunc(table.games[r]) == table.games[r]);
    }

    MemorySettingsStore again;
    FUZZ_CHECK(hall_store::save(again, table));
    FUZZ_CHECK(hall_store::load(again) == table);

    for (int16_t language : {0, 1})
        checkPublishedAddress(store, Submission{table.names[0], table.scores[0], table.games[0], language});
    return 0;
}
