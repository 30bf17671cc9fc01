// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"

// The high-score window's texts, English and Serbian side by side.
namespace high_score_texts {

inline constexpr Bilingual kCaption{"  High Scores", "  Najbolji Rezultati"};
inline constexpr Bilingual kClose{"Close", "Zatvori"};
inline constexpr Bilingual kSend{"Send your Highscore to Zandrel Redid website",
                                 "Poslajite vas najbolji rezultat na web sajt Mirbeka"};
// What a screen reader says of the name box, and of each rank: its number,
// then the name and the score it shows.
inline constexpr Bilingual kNameBox{"Your name", "Vase ime"};
inline constexpr Bilingual kRank{"Rank %1: %2", "Mesto %1: %2"};
// Followed by the web site's host name.
inline constexpr Bilingual kConnecting{"Connecting to ", "Uspostavljanje veze sa "};

} // namespace high_score_texts
