// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bench_services.h"

#include <random>

// A player who moves a random chicken to a random cell it can reach and lets
// the virtual clock run through every walk, flash and clean time, until the
// board is full. Through the rules, the turn does what a press and the walk
// do, without the walk's ticks; through the press, it presses the two cells.
class RandomPlayer {
public:
    enum class Through { Rules, Press };
    RandomPlayer(BenchGame &game, uint64_t seed, Through through = Through::Rules)
        : game_(game), choices_(seed), through_(through) {}

    // One turn; false once the game is over.
    bool playTurn();
    // Whole game from the present board; the number of turns taken.
    int playGame();

private:
    bool chooseMove(int16_t &from, int16_t &to);
    void settle();
    void dropAndWait();
    void moveThroughRules(int16_t from, int16_t to);
    void moveThroughPress(int16_t from, int16_t to);

    BenchGame &game_;
    std::mt19937_64 choices_;
    Through through_;
};
