// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The speed window's texts, in the language shown; the caption opens with
// two blanks.
namespace speed_texts {

inline QString caption() { return QCoreApplication::translate("SpeedWindow", "  Animation Speed"); }
inline QString danceLabel() { return QCoreApplication::translate("SpeedWindow", "Dance time"); } // danceLabel
inline QString walkLabel() { return QCoreApplication::translate("SpeedWindow", "Walk speed"); }  // walkLabel
inline QString defaults() { return QCoreApplication::translate("SpeedWindow", "Default"); }      // defaultsButton
inline QString closeButton() { return QCoreApplication::translate("SpeedWindow", "Close"); }     // closeButton

} // namespace speed_texts
