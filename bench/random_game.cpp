// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_game.h"

#include <array>
#include <vector>

namespace {

// Cells reachable from `from` over cells a walk may enter once the press has
// swept the footprints and marks away, by flood fill.
std::vector<int16_t> reachableEmpty(const MainWindowCore &form, int from) {
    auto empty = [&form](int cell) {
        return form.board[cell] == code::Empty || (form.board[cell] > 50 && !form.isStone(cell));
    };
    std::array<bool, kCells> seen{};
    std::array<int16_t, kCells> queue{};
    int head = 0, tail = 0;
    queue[tail++] = static_cast<int16_t>(from);
    seen[from] = true;
    std::vector<int16_t> found;
    while (head < tail) {
        const int cell = queue[head++];
        for (int step : {1, -1, 10, -10}) {
            const int next = cell + step;
            if (next < 0 || next >= kCells || seen[next] || !empty(next))
                continue;
            if ((step == 1 || step == -1) && next / 10 != cell / 10)
                continue;
            seen[next] = true;
            queue[tail++] = static_cast<int16_t>(next);
            found.push_back(static_cast<int16_t>(next));
        }
    }
    return found;
}

} // namespace

bool RandomPlayer::chooseMove(int16_t &from, int16_t &to) {
    MainWindowCore &form = game_.form();
    std::vector<int16_t> chickens;
    for (int cell = 0; cell < kCells; ++cell) {
        if (isChicken(form.board[cell]))
            chickens.push_back(static_cast<int16_t>(cell));
    }
    std::shuffle(chickens.begin(), chickens.end(), choices_);
    for (int16_t cell : chickens) {
        const std::vector<int16_t> targets = reachableEmpty(form, cell);
        if (targets.empty())
            continue;
        from = cell;
        to = targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(choices_)];
        return true;
    }
    return false;
}

// The clock runs through the flashes and any clean time; a found line then
// goes at once, without waiting for its dance.
void RandomPlayer::settle() {
    MainWindowCore &form = game_.form();
    game_.clock.runUntil([&form] { return !form.flashRunning() && !form.cleanTimeTimer->enabled(); }, 60'000);
    if (form.removalTimer->enabled())
        form.landing().removalTick();
}

void RandomPlayer::dropAndWait() {
    MainWindowCore &form = game_.form();
    form.drop().dropNextThree([&form] { form.drawNextThree(); });
    settle();
}

bool RandomPlayer::playTurn() {
    MainWindowCore &form = game_.form();
    if (form.gameOver)
        return false;
    form.idleTicks = 0; // a player is at the board: no demonstration
    int16_t from = 0, to = 0;
    if (!chooseMove(from, to)) {
        // Nothing can move: let the next chickens come.
        dropAndWait();
        return !form.gameOver;
    }

    if (through_ == Through::Rules)
        moveThroughRules(from, to);
    else
        moveThroughPress(from, to);
    return !form.gameOver;
}

// The route is searched as the press searches it, and its marks go with the
// board it was searched on; the chicken then stands on its target at once,
// where the walk would have landed it.
void RandomPlayer::moveThroughRules(int16_t from, int16_t to) {
    MainWindowCore &form = game_.form();
    const Board before = form.board;
    form.selected = from;
    form.target = to;
    form.pathDepth = 0;
    form.pathFound = 0;
    form.findPath(from, -1);
    form.board = before;
    form.board[to] = form.board[from];
    form.board[from] = code::Empty;
    form.movingKind = power::None;
    form.landing().land(0);
    settle();
}

void RandomPlayer::moveThroughPress(int16_t from, int16_t to) {
    MainWindowCore &form = game_.form();
    form.presses().press(from, MainWindowCore::kLeftButton);
    form.presses().press(to, MainWindowCore::kLeftButton);
    game_.clock.runUntil(
        [&form] {
            return form.moveState == 0 && !form.walkRunning() && !form.flashRunning() &&
                   !form.removalTimer->enabled() && !form.cleanTimeTimer->enabled();
        },
        600'000);
}

int RandomPlayer::playGame() {
    int turns = 0;
    while (playTurn())
        ++turns;
    return turns;
}
