// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/local_hall_of_fame.h"

#include "game/state.h"
#include "platform/host.h"
#include "platform/services.h"
#include "scores/hall_store.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kRaisedRanks = 4;
constexpr double kTestScoreStep = 10000;
constexpr double kTestGameStep = 10000;
const QString kTestName = QStringLiteral("qwertyuiop 1234567");

// A score as the game's 32-bit counter holds it; a stored score beyond its
// range (edited by hand, consistently) saturates instead of wrapping.
int32_t scoreOf(double value) {
    const double whole = std::trunc(value);
    if (whole >= std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole <= std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}
} // namespace

LocalHallOfFame::LocalHallOfFame(GameState &game, const Services &services) : game_(game), services_(services) {}

void LocalHallOfFame::LoadHall() { hall_store::load(services_.settings).copyTo(game_); }

void LocalHallOfFame::EnterResult() {
    services_.host.showModal(Host::Window::HighScore);
    SaveHall();
}

bool LocalHallOfFame::SaveHall() { return hall_store::save(services_.settings, HallTable::of(game_)); }

void LocalHallOfFame::FillTestHall() {
    game_.laze = 1;
    for (int r = 0; r < kHallRanks; ++r) {
        game_.hofName[r] = kTestName + QString::number(r + 1);
        game_.hofScore[r] = (kHallRanks - r) * kTestScoreStep;
        game_.hofGame[r] = r * kTestGameStep;
    }
    game_.hofEntryMode = 0;
    services_.host.showModal(Host::Window::HighScore);
}

void LocalHallOfFame::RaiseScoreToRank(int k) {
    if (k < 1 || k > kRaisedRanks)
        return;
    game_.laze = 1;
    game_.Score = scoreOf(game_.hofScore[k - 1] + 1);
    game_.hofEntryMode = 1;
    services_.host.showModal(Host::Window::HighScore);
}

void LocalHallOfFame::ShowHall() {
    game_.hofEntryMode = 0;
    services_.host.showModal(Host::Window::HighScore);
}
