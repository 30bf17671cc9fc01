// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/speed_texts.h"

#include "game/state.h"

namespace {

// Both languages side by side, as they are shown; the captions open with two blanks.
struct Row {
    const char *english;
    const char *serbian;
};
constexpr Row kCaption{"  Animation Speed", "  Brzina prikazivanja"};
constexpr Row kDanceLabel{"Dance time", "Vreme cupkanja"};
constexpr Row kWalkLabel{"Walk speed", "Brzina kretanja"};
constexpr Row kDefaults{"Default", "Standardno"};
constexpr Row kClose{"Close", "Zatvori"};

} // namespace

SpeedTexts speedTexts(int16_t language) {
    const bool serbian = language == lang::Serbian;
    auto pick = [serbian](const Row &row) { return QString::fromLatin1(serbian ? row.serbian : row.english); };
    return SpeedTexts{pick(kCaption), pick(kDanceLabel), pick(kWalkLabel), pick(kDefaults), pick(kClose)};
}
