// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The help window's texts in the language it opens in.
struct HelpTexts {
    QString caption;
    QString close;
    std::array<QString, 4> superNames; // Joker, Pilot, Ghost, Boxer
    // The help text in the four pieces it is built from: rules and mouse,
    // scoring and bonus, clean time, super chickens and cheat words; one
    // entry per line.
    std::array<QStringList, 4> pieces;
};

// English for lang::English and for anything that is not Serbian.
const HelpTexts &helpTexts(int16_t language);
