// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"

// The speed window's texts, English and Serbian side by side; the caption
// opens with two blanks.
namespace speed_texts {

inline constexpr Bilingual kCaption{"  Animation Speed", "  Brzina prikazivanja"};
inline constexpr Bilingual kDanceLabel{"Dance time", "Vreme cupkanja"}; // Label1
inline constexpr Bilingual kWalkLabel{"Walk speed", "Brzina kretanja"}; // Label2
inline constexpr Bilingual kDefaults{"Default", "Standardno"};          // Def
inline constexpr Bilingual kClose{"Close", "Zatvori"};                  // cmdClose

} // namespace speed_texts
