// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The mini-game's texts in both languages, by `language` (0 English, 1 Serbian).
namespace inv_texts {

struct Texts {
    QString caption;
    QString levelWord;
    QString gameOver;
};

inline const std::array<Texts, 2> kByLanguage = {{
    {QStringLiteral("  Zandrel Invaders"), QStringLiteral("Level"), QStringLiteral("Game Over")},
    {QStringLiteral("  Zavadere"), QStringLiteral("Nivo"), QStringLiteral("Kraj igre")},
}};

// The texts of a language; any other value reads as English.
inline const Texts &of(int16_t language) { return kByLanguage[language == 1 ? 1 : 0]; }

} // namespace inv_texts
