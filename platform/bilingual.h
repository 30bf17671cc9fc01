// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The languages of the texts (`language`).
namespace lang {
constexpr int16_t English = 0;
constexpr int16_t Serbian = 1;
// Whether `language` is one of the two; some windows show nothing for any other value.
constexpr bool known(int16_t language) { return language == English || language == Serbian; }
} // namespace lang

// One text in both languages, side by side, so a translator writes the one
// beside the other. Every window keeps a table of these in one file.
struct Bilingual {
    const char *english;
    const char *serbian;

    // The text in `language`: English for anything that is not Serbian.
    QString in(int16_t language) const { return QString::fromLatin1(language == lang::Serbian ? serbian : english); }
};
