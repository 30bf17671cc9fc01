// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The high-score window's texts in both languages (index: `language`).
namespace high_score_texts {

struct Texts {
    const char *caption;
    const char *close;
    const char *send;
    const char *connecting; // followed by the web site's host name
};

inline constexpr Texts kTexts[] = {
    {"  High Scores", "Close", "Send your Highscore to Zandrel Redid website", "Connecting to "},
    {"  Najbolji Rezultati", "Zatvori", "Poslajite vas najbolji rezultat na web sajt Mirbeka",
     "Uspostavljanje veze sa "},
};

// The texts of a language; English for any value that is no language.
inline const Texts &of(int16_t language) { return kTexts[language == 1 ? 1 : 0]; }

} // namespace high_score_texts
