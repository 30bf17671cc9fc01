// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench_services.h"

#include "game/line_scan.h"
#include "game/route.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// One search as the press runs it; the board is put back for the next one.
void search(MainWindowCore &form, const Board &board, int16_t from, int16_t to) {
    form.board = board;
    form.selected = from;
    form.target = to;
    form.pathDepth = 0;
    form.pathFound = 0;
    form.findPath(from, -1);
}

// How long the route found is, and how many cells the search marked.
void countRoute(benchmark::State &state, const MainWindowCore &form) {
    int chain = 0;
    while (chain < static_cast<int>(form.path.size()) && form.path[chain] != form.target)
        ++chain;
    int marked = 0;
    for (int cell = 0; cell < kCells; ++cell)
        marked += form.board[cell] == code::SearchMark;
    state.counters["route"] = form.pathFound == kTrue ? chain + 1 : 0;
    state.counters["marked"] = marked;
}

Board emptyBoard() {
    Board board{};
    board.fill(code::Empty);
    board[0] = 3;
    return board;
}

// About two thirds full, with a long winding route left open from 0 to 99.
Board crowdedBoard() {
    Board board = emptyBoard();
    std::mt19937 gen(11);
    for (int cell = 1; cell < kCells - 1; ++cell) {
        if (gen() % 3 != 0)
            board[cell] = static_cast<int16_t>(gen() % 8);
    }
    // A serpentine corridor: along every second row, down at alternate ends.
    for (int row = 0; row < 10; row += 2) {
        for (int column = 0; column < 10; ++column)
            board[row * 10 + column] = code::Empty;
        if (row + 1 < 10)
            board[(row + 1) * 10 + ((row / 2) % 2 == 0 ? 9 : 0)] = code::Empty;
    }
    board[0] = 3;
    return board;
}

Board walledOffBoard() {
    Board board = emptyBoard();
    board[89] = 4;
    board[98] = 4;
    return board;
}

// From the top left corner to the bottom right one, over the given board.
void BM_findPath(benchmark::State &state, Board (*makeBoard)()) {
    BenchGame game(1);
    const Board board = makeBoard();
    for (auto _ : state) {
        search(game.form(), board, 0, 99);
        benchmark::DoNotOptimize(game.form().pathFound);
    }
    countRoute(state, game.form());
}
BENCHMARK_CAPTURE(BM_findPath, EmptyBoard, emptyBoard)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_findPath, CrowdedBoard, crowdedBoard)->Repetitions(9)->ReportAggregatesOnly(true);
// The worst case: the target is walled off, so the search visits every
// empty cell before it gives up.
BENCHMARK_CAPTURE(BM_findPath, NoRoute, walledOffBoard)->Repetitions(9)->ReportAggregatesOnly(true);

// The pure search alone, on the same boards.
void BM_findRoute(benchmark::State &state, Board (*makeBoard)()) {
    const Board board = makeBoard();
    for (auto _ : state) {
        const Route route = findRoute(board, 0, 99, false);
        benchmark::DoNotOptimize(route.length);
    }
}
BENCHMARK_CAPTURE(BM_findRoute, EmptyBoard, emptyBoard)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_findRoute, CrowdedBoard, crowdedBoard)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_findRoute, NoRoute, walledOffBoard)->Repetitions(9)->ReportAggregatesOnly(true);

// A landing on cell 44 that makes a line of five, or one that finds nothing.
Board landingBoard(bool line) {
    Board board{};
    board.fill(code::Empty);
    for (int cell : {40, 41, 42, 43})
        board[cell] = line ? 5 : static_cast<int16_t>(cell % 4);
    board[44] = 5;
    return board;
}

// A line of five through the landing cell, and a landing that finds nothing.
void BM_checkLines(benchmark::State &state) {
    BenchGame game(1);
    MainWindowCore &form = game.form();
    const Board board = landingBoard(state.range(0) != 0);
    for (auto _ : state) {
        form.board = board;
        form.target = 44;
        form.movingKind = 0;
        form.streak = 0;
        form.pendingPoints = 0;
        form.checkLines(form.walkRunning());
        benchmark::DoNotOptimize(form.moveState);
    }
    form.removalTimer->setEnabled(false);
}
BENCHMARK(BM_checkLines)->Arg(1)->Arg(0)->Repetitions(9)->ReportAggregatesOnly(true);

// The pure scan alone, on the same landings.
void BM_linesCheck(benchmark::State &state) {
    const Board board = landingBoard(state.range(0) != 0);
    for (auto _ : state) {
        const lines::Found found = lines::check(board, 44);
        benchmark::DoNotOptimize(found.count);
    }
}
BENCHMARK(BM_linesCheck)->Arg(1)->Arg(0)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
