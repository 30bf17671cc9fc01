// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// What the main window asks and tells when a drop fills the board, in the
// language shown. The question opens with seventeen blanks.
namespace drop_texts {

inline QString newGame() { return QCoreApplication::translate("GameOver", "                 New game ?"); }
inline QString alreadyInHall() {
    return QCoreApplication::translate("GameOver", "This game is already in Hall of Fame!");
}

} // namespace drop_texts
