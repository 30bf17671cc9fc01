// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The speed window's texts in the language it opens in.
struct SpeedTexts {
    QString caption;
    QString danceLabel; // Label1
    QString walkLabel;  // Label2
    QString defaults;   // Def
    QString close;      // cmdClose
};

// English for lang::English and for anything that is not Serbian.
SpeedTexts speedTexts(int16_t language);
