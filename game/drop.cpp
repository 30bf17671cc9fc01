// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/drop_texts.h"
#include "game/form1.h"
#include "game/saturating.h"
#include "platform/host.h"
#include "platform/random_source.h"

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

void Form1::Prebaci3(std::function<void()> then) {
    // A new 500-point level may call a clean time first; the drop follows it.
    if (StartCleanTime()) {
        if (then)
            then();
        return;
    }

    // A drop may fall while a move is still under way: during a walk, a
    // flash or the removal of a Ghost's blast (a typed clearing word, the end
    // of a clean time). Its chickens get a plain line check each, and the
    // blast keeps the drop its removal owes.
    const int16_t blastPending = blastDone;
    Flash flash;
    flash.board = boardSerial_;
    flash.then = std::move(then);
    std::array<int16_t, kCells> freeCells{};
    RandomSource &random = services().random;
    for (int k = 0; k <= lastNext; ++k) {
        int count = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            if (freeForDrop(cell))
                freeCells[count++] = static_cast<int16_t>(cell);
        }
        if (count == 0)
            break;
        const int16_t cell = freeCells[Fix(random.Rnd() * count)];
        const int16_t colour = nextColours[k];
        Polje[cell].show(pictures::FlashImage(colour));
        Polje[cell].animated = true;
        board[cell] = colour;
        target = cell;
        flash.cells[flash.dropped++] = cell;

        placedCount[colour] = saturatingAdd(placedCount[colour], 1);
        placedTotal = saturatingAdd(placedTotal, 1);
        const int32_t rarer = kAwardRarerBy * Fix(Score / kAwardRarerPer);
        for (int kind = 0; kind < power::Kinds; ++kind) {
            if (placedTotal % (rarer + kAwardEvery[kind]) == 0) {
                superStock[kind] = saturatingAdd(superStock[kind], 1);
                showStock();
            }
        }
        movingKind = power::None;
        Proveri();
    }
    blastDone = blastPending;

    CalcOnBoard();
    lastNext = kQueue - 1;
    NextP[1].visible = true;
    NextP[2].visible = true;
    if (onBoard > kCrowdedForTwo) {
        lastNext = 1;
        NextP[2].visible = false;
    }
    if (onBoard > kCrowdedForOne) {
        lastNext = 0;
        NextP[1].visible = false;
    }

    // Powers given but not used are withdrawn with every drop.
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] == code::SearchMark)
            board[cell] = code::Empty;
        superKind[cell] = power::None;
    }

    tick = 0;
    flashes_.push_back(std::move(flash));
    Timer1->setEnabled(true);
}

// Marks left by a search, a walk or a found line do not hold a cell; a stone
// always does, even under a Boxer's search mark; and the cells a walking
// chicken still has to pass are kept for it.
bool Form1::freeForDrop(int cell) const { return holdsNoChicken(board[cell]) && !IsKamen(cell) && !heldByWalk(cell); }

bool Form1::flashRunning() const { return !flashes_.empty(); }

void Form1::advanceFlashes() {
    for (Flash &flash : flashes_)
        ++flash.ticks;
    // A flash finishing may wait on a modal window while Timer1 goes on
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

void Form1::finishFlash(Flash &flash) {
    // A line may have taken a dropped chicken, and something else may stand there now.
    for (int i = 0; i < flash.dropped; ++i) {
        const int16_t cell = flash.cells[i];
        if (isChicken(board[cell])) {
            Polje[cell].animated = false;
            Polje[cell].show(pictures::OrgImage(board[cell]));
        }
    }
    endGameIfFull();
    // The question at the end of a game may have started a new one.
    if (flash.then && flash.board == boardSerial_)
        flash.then();
}

void Form1::endGameIfFull() {
    // A game ends once: a second drop settling on the same full board asks nothing more.
    if (gameOver == kTrue)
        return;
    for (int cell = 0; cell < kCells; ++cell) {
        if (freeForDrop(cell))
            return;
    }
    cmdRnd.visible = false;
    gameOver = kTrue;
    OfferHall();
    const QString question = drop_texts::kNewGame.in(language);
    if (services().host.messageBox(caption, question, Host::Buttons::YesNo, Host::Icon::None) == Host::Answer::Yes)
        NewGame();
}

void Form1::OfferHall() {
    if (!hallOfFame_ || laze >= 1 || Score <= hofScore[kHallRanks - 1])
        return;
    const double game = std::trunc(gameId);
    if (std::find(hofGame.begin(), hofGame.end(), game) != hofGame.end()) {
        const QString text = drop_texts::kAlreadyInHall.in(language);
        services().host.messageBox(caption, text, Host::Buttons::Ok, Host::Icon::Warning);
        return;
    }
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    hofEntryMode = 1;
    hallOfFame_->EnterResult();
    // Flashes of other drops still settling need their clock back.
    if (flashRunning() || walkRunning())
        Timer1->setEnabled(true);
}
