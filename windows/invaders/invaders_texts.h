// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The mini-game's texts, in the language shown.
namespace invaders_texts {

inline QString caption() { return QCoreApplication::translate("InvadersWindow", "  Zandrel Invaders"); }
inline QString levelWord() { return QCoreApplication::translate("InvadersWindow", "Level"); }
inline QString gameOver() { return QCoreApplication::translate("InvadersWindow", "Game Over"); }

} // namespace invaders_texts
