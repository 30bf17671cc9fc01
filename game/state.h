// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board_geometry.h"
#include "game/cell_codes.h"
#include "game/move_state.h"
#include "platform/language.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int kCarrier = kCells; // board entry and cell panel of the chicken being carried
constexpr int kStones = 5;
constexpr int kQueue = 3;
constexpr int kHallRanks = 8;
// Eight colours play until the score reaches 500; the ninth (colour 8) joins then.
constexpr int kFirstColours = 8;
constexpr int32_t kNinthColourFrom = 500;

using Board = std::array<int16_t, 101>;

// The whole state of the game in progress, in the widths the game has always
// used. Everything starts at zero; the load and the new game set the rest.
struct GameState {
    // Board and move
    Board board{};                        // 0..99 cells, 100 the carried chicken
    std::array<int16_t, 101> superKind{}; // 0..99 used
    std::array<int16_t, 6> stones{};      // 0..4 used
    std::array<int16_t, 4> nextColours{}; // 0..2 used
    int16_t lastNext = 0;
    int16_t revealStep = 0;
    int16_t redrawUsed = 0;
    int16_t redrawReady = 0;
    std::array<int16_t, 13> directionSteps{}; // 0..11 used
    int16_t moveState = 0;                    // move_state::
    int16_t selected = 0;
    int16_t target = 0;
    std::array<int16_t, 251> path{};
    int16_t walkPos = 0;
    int16_t pathDepth = 0;
    int16_t pathFound = 0;
    int16_t movingKind = 0;
    int16_t blastDone = 0;

    // Score and bonus. The bonus is 32-bit: a long streak multiplies it past
    // the 16-bit range the game once had, and it must never wrap.
    int32_t score = 0;
    int32_t pendingPoints = 0;
    int16_t streak = 0;

    // Statistics
    std::array<int16_t, 11> boardCount{}; // 0..9 used
    int16_t onBoard = 0;
    std::array<int16_t, 11> placedCount{}; // 0..9 used
    int32_t placedTotal = 0;

    // Super-chicken stock: Pilots, Ghosts, Boxers
    std::array<int16_t, 4> superStock{}; // 0..2 used

    // Modes and flags
    int16_t gameOver = 0;
    int16_t cheated = 0; // 1 once a cheat was used in this game
    int16_t cleanLevel = 0;
    int16_t cleanTime = 0;
    int16_t cleanTicks = 0;
    int16_t showMode = 0;
    int16_t idleTicks = 0;
    int16_t tick = 0;
    int16_t lastTick = 0;
    int16_t blinkCell = 0;
    std::array<int16_t, 101> blinking{};
    int16_t soundOn = 0;
    int16_t language = 0; // lang::
    int16_t hallEntryMode = 0;
    int16_t removalBusy = 0;
    int16_t autoPlayBusy = 0;
    int16_t demonstrationBusy = 0;

    // Game identity and the hall of fame (rank 0 the best)
    double gameId = 0;
    std::array<QString, kHallRanks> hallNames{};
    std::array<double, kHallRanks> hallScores{};
    std::array<double, kHallRanks> hallGames{};
};
