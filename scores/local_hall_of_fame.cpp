// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/local_hall_of_fame.h"

#include "game/shared_hall.h"
#include "platform/host.h"
#include "platform/services.h"
#include "scores/hall_store.h"

#include <cmath>
#include <limits>

namespace {
// raiseScoreToRank accepts only k = 1 to 4, that is, the first four ranks.
constexpr int kRaisedRanks = 4;
constexpr double kTestScoreStep = 10000;
constexpr double kTestGameStep = 10000;
const QString kTestName = QStringLiteral("qwertyuiop 1234567");

// A score as the game's 32-bit counter holds it; a stored score beyond its
// range (edited by hand, consistently) saturates instead of wrapping.
int32_t scoreOf(double value) {
    // Truncating first means a value such as 2147483647.9 becomes the maximum exactly, and
    // anything above it saturates to the maximum.
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}
} // namespace

LocalHallOfFame::LocalHallOfFame(SharedHall &shared, const Services &services) : shared_(shared), services_(services) {}

// The loaded table replaces the shared one outright, with nothing merged.
void LocalHallOfFame::loadHall() { shared_.replaceTable(hall_store::load(services_.settings)); }

void LocalHallOfFame::enterResult() {
    services_.host.showModal(Host::Window::HighScore);
    // The table is saved only after the modal window returns, so the saved table includes the name
    // just entered.
    saveHall();
}

bool LocalHallOfFame::saveHall() { return hall_store::save(services_.settings, HallTable::of(shared_.game())); }

void LocalHallOfFame::fillTestHall() {
    // The hall is marked as cheated before the test rows replace the table.
    shared_.markCheated();
    HallTable rows;
    for (int r = 0; r < kHallRanks; ++r) {
        rows.names[r] = kTestName + QString::number(r + 1);
        // Scores fall by 10000 per rank, so the last rank holds 10000 and rank 0 holds kHallRanks
        // times 10000. Games rise 0, 10000, 20000, and names end in the rank number counted from
        // 1.
        rows.scores[r] = (kHallRanks - r) * kTestScoreStep;
        rows.games[r] = r * kTestGameStep;
    }
    shared_.replaceTable(rows);
    shared_.setEntryMode(false);
    services_.host.showModal(Host::Window::HighScore);
}

void LocalHallOfFame::raiseScoreToRank(int k) {
    if (k < 1 || k > kRaisedRanks)
        return;
    // k = 1 gives hallScores[0] + 1, one point above the top entry; k = 4 gives one point above
    // hallScores[3]. scoreOf saturates a stored score that is out of range.
    shared_.giveCheatScore(scoreOf(shared_.game().hallScores[k - 1] + 1));
    // Entry mode on makes the window take a name for the cheat score.
    shared_.setEntryMode(true);
    services_.host.showModal(Host::Window::HighScore);
}

void LocalHallOfFame::showHall() {
    shared_.setEntryMode(false);
    services_.host.showModal(Host::Window::HighScore);
}
