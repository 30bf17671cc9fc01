// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// The high-score window's texts, in the language shown.
namespace high_score_texts {

inline QString caption() { return QCoreApplication::translate("HighScoreWindow", "  High Scores"); }
inline QString closeButton() { return QCoreApplication::translate("HighScoreWindow", "Close"); }
inline QString sendButton() {
    return QCoreApplication::translate("HighScoreWindow", "Send your Highscore to Zandrel Redid website");
}
// What a screen reader says of the name box, and of each rank: its number,
// then the name and the score it shows.
inline QString nameBox() { return QCoreApplication::translate("HighScoreWindow", "Your name"); }
inline QString rank() { return QCoreApplication::translate("HighScoreWindow", "Rank %1: %2"); }
// Followed by the web site's host name.
inline QString connecting() { return QCoreApplication::translate("HighScoreWindow", "Connecting to "); }

} // namespace high_score_texts
