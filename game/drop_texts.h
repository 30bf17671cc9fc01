// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"

// What the main window asks and tells when a drop fills the board, English
// and Serbian side by side. The question opens with seventeen blanks.
namespace drop_texts {

inline constexpr Bilingual kNewGame{"                 New game ?", "                 Nova igra ?"};
inline constexpr Bilingual kAlreadyInHall{"This game is already in Hall of Fame!",
                                          "Ova igra je vec uneta u listu najboljih rezultata!"};

} // namespace drop_texts
