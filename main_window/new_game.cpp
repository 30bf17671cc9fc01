// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "game/layout.h"
#include "platform/random_source.h"

#include <algorithm>
#include <cmath>

namespace {

// Stone areas: the centre block (rows 3..6, columns 3..6), then one short
// stretch of each edge.
int16_t drawCentreStone(RandomSource &random) {
    for (;;) {
        const int c = truncated(random.uniform() * 99);
        if (c >= 30 && c <= 69 && c % kColumns >= 3 && c % kColumns <= 6)
            return static_cast<int16_t>(c);
    }
}

// One stone in a stretch of three cells along each edge: the bottom row from
// cell 92, the top row from 5, the left column from 20, the right one from 59.
struct EdgeStretch {
    int first;
    int step;
};
constexpr std::array<EdgeStretch, kStones - 1> kEdgeStretches{{{92, 1}, {5, 1}, {20, kColumns}, {59, kColumns}}};
constexpr int kEdgeStretch = 3;

// Mixed into the game identifier with the time of day.
constexpr double kGameIdSpread = 23987647;

} // namespace

void MainWindowCore::resetForNewGame() {
    lastNext = 2;
    idleTicks = 0;
    demonstrationTimer->setEnabled(false);
    showMode = 0;
    optionsMenu[option::Show].checked = false;
    cleanLevel = 0;
    cleanTime = 0;
    bonusLabel.caption.clear();
    bonusLabel.captionEffect = caption_effect::None;
    bonusEffectTimer->setEnabled(false);
    pendingPoints = 0;
    streak = 0;
    cheated = 0;
    cheatMark.visible = false;
    gameOver = 0;
    services().random.reseed();
    focusHolder.z = -1;
    moveState = move_state::Resting;
}

void MainWindowCore::newGame() {
    std::array<int16_t, kCells> empty;
    empty.fill(code::Empty);
    replaceBoard(empty);

    RandomSource &random = services().random;
    random.reseed();
    const double before = services().clock.timeOfDay();
    const double r = truncated(random.uniform() * kGameIdSpread);
    const double after = services().clock.timeOfDay();
    gameId = std::trunc(after + before * 1000 + r);

    for (int cell = 0; cell < kCells; ++cell) {
        cellPanels[cell].geometry = QRect(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        cellPanels[cell].visible = true;
    }

    random.reseed();
    stones[0] = drawCentreStone(random);
    for (int i = 0; i < static_cast<int>(kEdgeStretches.size()); ++i) {
        const EdgeStretch &stretch = kEdgeStretches[i];
        stones[i + 1] = static_cast<int16_t>(stretch.first + stretch.step * truncated(random.uniform() * kEdgeStretch));
    }
    drawStones();
    focusHolder.z = -1;

    moveState = move_state::Resting;
    score = 0;
    std::fill_n(placedCount.begin(), code::Colours, 0);
    std::fill_n(boardCount.begin(), code::Colours, 0);
    placedTotal = 0;
    onBoard = 0;
    std::fill_n(superStock.begin(), power::Kinds, 1);
    showScore();
    showStatistics();
    showStock();

    // The first queue drops at once and is never shown: the queue panels keep
    // what they showed until the second queue, the player's first, is revealed.
    stopReveal();
    drawQueue();
    drop_.dropNextThree([this] { drawNextThree(); });
}

void MainWindowCore::restoreSavedGame(const SavedPosition &saved) {
    replaceBoard(saved.cells);
    gameId = saved.gameId;
    cheated = saved.cheated;
    cheatMark.visible = cheated > 0;
    gameOver = 0;
    std::copy(saved.stones.begin(), saved.stones.end(), stones.begin());
    drawStones();

    services().random.reseed();
    moveState = move_state::Resting;

    score = saved.score;
    std::copy(saved.placedCount.begin(), saved.placedCount.end(), placedCount.begin());
    placedTotal = saved.placedTotal;
    countOnBoard();
    std::copy(saved.superStock.begin(), saved.superStock.end(), superStock.begin());
    cleanLevel = saved.cleanLevel;
    showScore();
    showStock();

    drawNextThree();
    drop_.dropNextThree([this] { drawNextThree(); });
}
