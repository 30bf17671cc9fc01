// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/drop.h"

#include "game/drop_texts.h"
#include "game/saturating.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "play/clean_time.h"
#include "play/walk.h"

#include <algorithm>
#include <cmath>

namespace {

// Ends "finishing" when the finished flash is done, whatever it ran.
struct FinishingGuard {
    bool &flag;
    explicit FinishingGuard(bool &f) : flag(f) { flag = true; }
    ~FinishingGuard() { flag = false; }
};

// Every so many chickens dropped earn a power: a Pilot every 55th, a Ghost
// every 99th, a Boxer every 122nd; every 2000 points make each 20 rarer.
constexpr std::array<int32_t, power::Kinds> kAwardEvery{55, 99, 122};
constexpr int32_t kAwardRarerPer = 2000;
constexpr int32_t kAwardRarerBy = 20;

// A crowded board takes fewer chickens at a time: two above 79, one above 86.
constexpr int16_t kCrowdedForTwo = 79;
constexpr int16_t kCrowdedForOne = 86;

} // namespace

Drop::Drop(Playfield &field, CleanTime &cleanTime, const Walk &walk, std::function<void()> startNewGame)
    : field_(field), cleanTime_(cleanTime), walk_(walk), startNewGame_(std::move(startNewGame)) {}

void Drop::dropNextThree(std::function<void()> then) {
    Playfield &f = field_;
    // A new 500-point level may call a clean time first; the drop follows it.
    if (cleanTime_.startCleanTime()) {
        if (then)
            then();
        return;
    }

    // A drop may fall while a move is still under way: during a walk, a
    // flash or the removal of a Ghost's blast (a typed clearing word, the end
    // of a clean time). Its chickens get a plain line check each, and the
    // blast keeps the drop its removal owes.
    const int16_t blastPending = f.blastDone;
    Flash flash;
    flash.board = boardSerial_;
    flash.then = std::move(then);
    std::array<int16_t, kCells> freeCells{};
    RandomSource &random = f.services().random;
    for (int k = 0; k <= f.lastNext; ++k) {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            if (freeForDrop(cell))
                freeCells[count++] = static_cast<int16_t>(cell);
        }
        if (count == 0)
            break;
        const int16_t cell = freeCells[truncated(random.uniform() * count)];
        const int16_t colour = f.nextColours[k];
        f.cellPanels[cell].show(pictures::flashing(colour));
        f.cellPanels[cell].animated = true;
        f.board[cell] = colour;
        f.target = cell;
        flash.cells[flash.dropped++] = cell;

        f.placedCount[colour] = saturatingAdd(f.placedCount[colour], 1);
        f.placedTotal = saturatingAdd(f.placedTotal, 1);
        const int32_t rarer = kAwardRarerBy * truncated(f.score / kAwardRarerPer);
        for (int kind = 0; kind < power::Kinds; ++kind) {
            if (f.placedTotal % (rarer + kAwardEvery[kind]) == 0) {
                f.superStock[kind] = saturatingAdd(f.superStock[kind], 1);
                f.showStock();
            }
        }
        f.movingKind = power::None;
        f.checkLines(walk_.walking());
    }
    f.blastDone = blastPending;

    f.countOnBoard();
    f.lastNext = kQueue - 1;
    f.queuePanels[1].visible = true;
    f.queuePanels[2].visible = true;
    if (f.onBoard > kCrowdedForTwo) {
        f.lastNext = 1;
        f.queuePanels[2].visible = false;
    }
    if (f.onBoard > kCrowdedForOne) {
        f.lastNext = 0;
        f.queuePanels[1].visible = false;
    }

    // Powers given but not used are withdrawn with every drop.
    for (int cell = 0; cell < kCells; ++cell) {
        if (f.board[cell] == code::SearchMark)
            f.board[cell] = code::Empty;
        f.superKind[cell] = power::None;
    }

    f.tick = 0;
    flashes_.push_back(std::move(flash));
    f.walkTimer->setEnabled(true);
}

// Marks left by a search, a walk or a found line do not hold a cell; a stone
// always does, even under a Boxer's search mark; and the cells a walking
// chicken still has to pass are kept for it.
bool Drop::freeForDrop(int cell) const {
    return holdsNoChicken(field_.board[cell]) && !field_.isStone(cell) && !walk_.heldByWalk(cell);
}

void Drop::advanceFlashes() {
    for (Flash &flash : flashes_)
        ++flash.ticks;
    // A flash finishing may wait on a modal window while walkTimer goes on
    // ticking; the others keep counting but finish after it.
    if (finishingFlash_)
        return;
    FinishingGuard guard(finishingFlash_);
    for (;;) {
        const auto due = std::find_if(flashes_.begin(), flashes_.end(),
                                      [](const Flash &flash) { return flash.ticks >= kFlashTicks; });
        if (due == flashes_.end())
            break;
        // Out of the list before it runs anything: what it runs may start new
        // flashes or, through a new game, cancel the others.
        Flash finished = std::move(*due);
        flashes_.erase(due);
        finishFlash(finished);
    }
}

void Drop::finishFlash(Flash &flash) {
    Playfield &f = field_;
    // A line may have taken a dropped chicken, and something else may stand there now.
    for (int i = 0; i < flash.dropped; ++i) {
        const int16_t cell = flash.cells[i];
        if (isChicken(f.board[cell])) {
            f.cellPanels[cell].animated = false;
            f.cellPanels[cell].show(pictures::resting(f.board[cell]));
        }
    }
    endGameIfFull();
    // The question at the end of a game may have started a new one.
    if (flash.then && flash.board == boardSerial_)
        flash.then();
}

void Drop::endGameIfFull() {
    Playfield &f = field_;
    // A game ends once: a second drop settling on the same full board asks nothing more.
    if (f.gameOver == kTrue)
        return;
    for (int cell = 0; cell < kCells; ++cell) {
        if (freeForDrop(cell))
            return;
    }
    f.redrawButton.visible = false;
    f.gameOver = kTrue;
    offerResult();
    const QString question = drop_texts::newGame();
    if (f.services().host.messageBox(f.caption, question, Host::Buttons::YesNo, Host::Icon::None) == Host::Answer::Yes)
        startNewGame_();
}

void Drop::offerResult() {
    Playfield &f = field_;
    if (!hallOfFame_ || f.cheated >= 1 || f.score <= f.hallScores[kHallRanks - 1])
        return;
    const double game = std::trunc(f.gameId);
    if (std::find(f.hallGames.begin(), f.hallGames.end(), game) != f.hallGames.end()) {
        const QString text = drop_texts::alreadyInHall();
        f.services().host.messageBox(f.caption, text, Host::Buttons::Ok, Host::Icon::Warning);
        return;
    }
    f.walkTimer->setEnabled(false);
    f.removalTimer->setEnabled(false);
    f.hallEntryMode = 1;
    hallOfFame_->enterResult();
    // Flashes of other drops still settling need their clock back.
    if (flashing() || walk_.walking())
        f.walkTimer->setEnabled(true);
}

void Drop::cancelDrops() {
    flashes_.clear();
    ++boardSerial_;
}
