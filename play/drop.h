// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_of_fame.h"
#include "game/playfield.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class CleanTime;
class Walk;

// The drop of the queue onto the board, the flash of the dropped chickens and
// the end of a game: a full board offers the result to the hall of fame and
// asks for a new game, which `startNewGame` begins.
class Drop {
public:
    Drop(Playfield &field, CleanTime &cleanTime, const Walk &walk, std::function<void()> startNewGame);

    // Drops the queue. The flash that follows runs on walkTimer's ticks; `then`
    // runs once the drop has settled (and, at the end of a game, after the
    // question), which is where callers draw the next queue. Once the board
    // is replaced, `then` never runs.
    void dropNextThree(std::function<void()> then = {});
    bool flashing() const { return !flashes_.empty(); }
    void advanceFlashes();
    // Drops still flashing settle no more, and what was to follow them is void,
    // even for a flash that is finishing right now.
    void cancelDrops();
    // Offers the result of a finished game to the hall of fame: decides whether
    // it may enter and, if so, has the hall of fame take it.
    void offerResult();
    // The hall of fame that takes results; none means finished games are not offered.
    void offerResultsTo(HallOfFame *hall) { hallOfFame_ = hall; }
    HallOfFame *resultsGoTo() const { return hallOfFame_; }

private:
    // A drop's chickens flash for kFlashTicks ticks of walkTimer before they settle.
    static constexpr int16_t kFlashTicks = 7;
    struct Flash {
        std::array<int16_t, kQueue> cells{}; // the cells this drop filled
        int16_t dropped = 0;
        int16_t ticks = 0;
        uint32_t board = 0; // boardSerial_ when it dropped
        std::function<void()> then;
    };
    bool freeForDrop(int cell) const;
    void finishFlash(Flash &flash);
    void endGameIfFull();

    Playfield &field_;
    CleanTime &cleanTime_;
    const Walk &walk_;
    std::function<void()> startNewGame_;
    HallOfFame *hallOfFame_ = nullptr;
    std::vector<Flash> flashes_;
    bool finishingFlash_ = false; // held while a finished flash runs what follows it
    uint32_t boardSerial_ = 0;    // counts the boards replaced; a drop's continuation runs only on its own board
};
