// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_of_fame.h"
#include "scores/web_state.h"

class SharedHall;
struct Services;

// The hall of fame kept on this computer: the table in the game state, read
// from the settings store at startup and written back after every entry,
// with the high-score window opened through the host. It also keeps what the
// web publication remembers for the whole run.
class LocalHallOfFame : public HallOfFame {
public:
    LocalHallOfFame(SharedHall &shared, const Services &services);

    // Reads and checks the stored table; a table whose copies disagree
    // anywhere is emptied in memory, and the store is left as it is.
    void loadHall() override;
    // The window takes the name of the result the game offers, then the table is saved.
    void enterResult() override;
    // Writes the table in its stored form, all or nothing. False when the
    // medium refused it: the table then stays in memory for this run only.
    bool saveHall();
    // Test entries in every rank, shown without taking a name; nothing is stored.
    void fillTestHall() override;
    // Lifts the score just above rank k - 1 (k = 1..4) and takes a name; nothing is stored.
    void raiseScoreToRank(int k) override;
    // Shows the table without taking a result.
    void showHall() override;

    WebState &webState() { return webState_; }

private:
    SharedHall &shared_;
    const Services &services_;
    WebState webState_;
};
