// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"

// The mini-game's texts, English and Serbian side by side.
namespace inv_texts {

inline constexpr Bilingual kCaption{"  Zandrel Invaders", "  Zavadere"};
inline constexpr Bilingual kLevelWord{"Level", "Nivo"};
inline constexpr Bilingual kGameOver{"Game Over", "Kraj igre"};

} // namespace inv_texts
