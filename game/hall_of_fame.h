// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The hall of fame as the game, its menus and its keywords see it. The table
// itself (`hallNames`, `hallScores`, `hallGames`, `hallEntryMode`) is part of the
// main window's state; this is what reads it from and writes it to the store
// and opens the high-score window over it.
class HallOfFame {
public:
    virtual ~HallOfFame() = default;
    // Reads the stored table and checks its copies; at startup, once.
    virtual void loadHall() = 0;
    // The main window has decided that the result may enter: the high-score
    // window takes the player's name (inserting the result into the table),
    // then the table is written back.
    virtual void enterResult() = 0;
    // Shows the table without taking a result.
    virtual void showHall() = 0;
    // Developers' shortcuts: a table of test rows, and a score lifted just
    // above rank k (1..4) entered through the window.
    virtual void fillTestHall() = 0;
    virtual void raiseScoreToRank(int k) = 0;
};
