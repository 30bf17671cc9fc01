#pragma once

#include <QString>

#include <array>
#include <cstdint>

// Cell codes a board entry can hold.
namespace code {
constexpr int16_t Empty = -1;
constexpr int16_t Joker = 9;
constexpr int16_t SearchMark = 101;
constexpr int16_t Footprint = 103;
constexpr int16_t RemovalPending = 105;
constexpr int16_t Stone = 250;
} // namespace code

// Super powers given to a chicken; the stock entry of a power p is p / 10 - 1.
namespace power {
constexpr int16_t None = 0;
constexpr int16_t Pilot = 10;
constexpr int16_t Ghost = 20;
constexpr int16_t Boxer = 30;
} // namespace power

constexpr int kCells = 100;
constexpr int kCarrier = 100; // board entry and cell panel of the chicken being carried
constexpr int kStones = 5;
constexpr int kQueue = 3;
constexpr int kHallRanks = 8;

using Board = std::array<int16_t, 101>;

inline bool isChicken(int16_t c) { return c >= 0 && c <= 9; }
inline bool isFreeForWalk(int16_t c) { return c < 0; }

// Flags hold 0 or -1 unless noted.
constexpr int16_t kTrue = -1;

// The whole state of the game in progress, with the names and widths the game
// has always used. Everything starts at zero; the load and the new game set the
// rest.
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
    std::array<int16_t, 13> dirStep{}; // 0..11 used
    int16_t moveState = 0;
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
    int32_t Score = 0;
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
    int16_t laze = 0; // 1 once a cheat was used in this game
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
    int16_t language = 0; // 0 English, 1 Serbian
    int16_t hofEntryMode = 0;
    int16_t busyTimer2 = 0;
    int16_t busyTimer3 = 0;
    int16_t busyTimer4 = 0;

    // Game identity and the hall of fame (rank 0 the best)
    double gameId = 0;
    std::array<QString, kHallRanks> hofName{};
    std::array<double, kHallRanks> hofScore{};
    std::array<double, kHallRanks> hofGame{};
};
