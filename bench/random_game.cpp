// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_game.h"

#include <array>
#include <vector>

namespace {

// Cells reachable from `from` over cells a walk may enter once the press has
// swept the footprints and marks away, by flood fill.
std::vector<int16_t> reachableEmpty(const Form1 &form, int from) {
    auto empty = [&form](int cell) {
        return form.board[cell] == code::Empty || (form.board[cell] > 50 && !form.IsKamen(cell));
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
    Form1 &form = game_.form();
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

// What the removal timer does once the dance is over.
void RandomPlayer::removeFoundLines() {
    Form1 &form = game_.form();
    if (!form.Timer2->enabled())
        return;
    form.Timer2->setEnabled(false);
    for (int cell = 0; cell < kCells; ++cell) {
        if (form.board[cell] == code::RemovalPending) {
            form.board[cell] = code::Empty;
            form.Polje[cell].animated = false;
            form.Polje[cell].clear();
        }
    }
    form.moveState = 0;
}

void RandomPlayer::dropAndWait() {
    Form1 &form = game_.form();
    form.drop().Prebaci3([&form] { form.Napuni3(); });
    game_.clock.runUntil([&form] { return !form.flashRunning() && !form.SuperTimer->enabled(); }, 60'000);
    removeFoundLines();
}

bool RandomPlayer::playTurn() {
    Form1 &form = game_.form();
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

void RandomPlayer::moveThroughRules(int16_t from, int16_t to) {
    Form1 &form = game_.form();
    form.selected = from;
    form.target = to;
    form.moveState = 2;
    form.pathDepth = 0;
    form.pathFound = 0;
    form.RacunajPut(from, -1);
    for (int cell = 0; cell < kCells; ++cell) {
        if (form.board[cell] > 50 && !form.IsKamen(cell))
            form.board[cell] = code::Empty;
    }
    form.board[to] = form.board[from];
    form.board[from] = code::Empty;
    form.movingKind = 0;
    form.moveState = 3;
    form.Proveri(form.walkRunning());
    if (form.Timer2->enabled())
        removeFoundLines();
    else
        dropAndWait();
}

void RandomPlayer::moveThroughPress(int16_t from, int16_t to) {
    Form1 &form = game_.form();
    form.presses().Press(from, Form1::kLeftButton);
    form.presses().Press(to, Form1::kLeftButton);
    game_.clock.runUntil(
        [&form] {
            return form.moveState == 0 && !form.walkRunning() && !form.flashRunning() && !form.Timer2->enabled() &&
                   !form.SuperTimer->enabled();
        },
        600'000);
}

int RandomPlayer::playGame() {
    int turns = 0;
    while (playTurn())
        ++turns;
    return turns;
}
