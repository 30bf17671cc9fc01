// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_game.h"

#include <benchmark/benchmark.h>

namespace {

// Whole games, each from a fresh window to the full board, played by random
// legal moves on the virtual clock: argument 0 through the rules, 1 through
// the press handler and the walk.
void BM_WholeGame(benchmark::State &state) {
    const auto through = state.range(0) == 0 ? RandomPlayer::Through::Rules : RandomPlayer::Through::Press;
    uint64_t seed = 1;
    int64_t turns = 0;
    for (auto _ : state) {
        BenchGame game(seed);
        RandomPlayer player(game, seed * 7919, through);
        turns += player.playGame();
        ++seed;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns/game"] = static_cast<double>(turns) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
