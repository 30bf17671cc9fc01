// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The words typed over the main window, by their index in the table (from 1,
// in the order they are searched: an earlier word wins).
namespace keyword {
constexpr int Chicks = 1;
constexpr int Chicken = 2;
constexpr int SuperChick = 3;
constexpr int Clear8 = 4; // before Clear1
constexpr int Clear1 = 5; // .. Clear7 = 11
constexpr int Clear7 = 11;
constexpr int ClearAll = 12;
// Development words.
constexpr int RankQ1 = 13; // .. RankQ4 = 16
constexpr int RankQ4 = 16;
constexpr int RankQ5 = 17;
constexpr int Blinker = 18;
constexpr int Drum = 19;
constexpr int Gala = 20;
constexpr int AddPoints = 21;
constexpr int CleanTimeShow = 22;
constexpr int PlusTen = 23;
// Words of every mode again.
constexpr int English = 24;
constexpr int Serbian = 25;
constexpr int Count = 25;

// The table, index 1 first.
QStringList table();
} // namespace keyword
