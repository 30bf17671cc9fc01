// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

#include <cmath>
#include <set>
#include <string>

namespace {

using NewGameTest = LoadedGameFixture;

TEST_F(NewGameTest, AFreshGame) {
    // Every value set here is one that a new game resets.
    form->score = 1234;
    form->superStock = {0, 4, 0, 0};
    form->gameOver = kTrue;
    form->streak = 5;
    form->pendingPoints = 40;
    form->newGame();
    EXPECT_EQ(cellsWithCode(code::Stone).size(), 5u);
    // The first three stock entries start at one and the fourth at zero.
    EXPECT_EQ(form->superStock, (std::array<int16_t, 4>{1, 1, 1, 0}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(form->stockCounters[i].caption, "1");
    EXPECT_EQ(form->score, 0);
    EXPECT_EQ(form->scoreLabel.caption, "0");
    EXPECT_EQ(form->gameOver, 0);
    EXPECT_EQ(form->streak, 0);
    EXPECT_EQ(form->pendingPoints, 0);
    EXPECT_EQ(form->onBoard, 3);
    // The first queue drops at once, so three chickens are on the board and counted as placed.
    EXPECT_EQ(form->placedTotal, 3);
    EXPECT_EQ(form->lastNext, 2);
    settle();
    EXPECT_TRUE(form->redrawButton.visible) << "the queue after the first drop offers the re-draw";
}

TEST_F(NewGameTest, TheGameIdAndTheStonesFollowTheDraws) {
    // The draws go in order to the game identifier, then the centre stone, then one each to the
    // other four stones.
    random.script({0.5,                   // the game identifier
                   0.1, 0.45,             // centre stone: 9 is refused, 44 taken
                   0.99, 0.0, 0.5, 0.7}); // 94, 5, 30, 79
    const double t = clock.timeOfDay();
    form->newGame();
    EXPECT_EQ(form->gameId, std::trunc(t + t * 1000 + 11993823));
    // The stones array has six entries; five are placed here and the sixth stays -1.
    EXPECT_EQ(form->stones, (std::array<int16_t, 6>{44, 94, 5, 30, 79, -1}));
    for (int i = 0; i < kStones; ++i) {
        EXPECT_EQ(form->board[form->stones[i]], code::Stone);
        EXPECT_EQ(form->cellPanels[form->stones[i]].picture, pictures::stone());
        EXPECT_TRUE(form->isStone(form->stones[i]));
    }
    // isStone is false for a cell next to a stone.
    EXPECT_FALSE(form->isStone(45));
}

TEST_F(NewGameTest, StonesStayInTheirAreasAndUseAllOfThem) {
    const std::array<std::set<int>, kStones> areas{{
        {33, 34, 35, 36, 43, 44, 45, 46, 53, 54, 55, 56, 63, 64, 65, 66},
        {92, 93, 94},
        {5, 6, 7},
        {20, 30, 40},
        {59, 69, 79},
    }};
    std::array<std::set<int>, kStones> seen;
    // Over 400 games, each stone must stay inside its own area, and together the games must place
    // each stone on every cell of its area.
    for (int game = 0; game < 400; ++game) {
        form->newGame();
        for (int i = 0; i < kStones; ++i) {
            ASSERT_TRUE(areas[i].count(form->stones[i])) << "stone " << i << " at " << form->stones[i];
            seen[i].insert(form->stones[i]);
        }
    }
    EXPECT_EQ(seen, areas);
}

TEST_F(NewGameTest, TheQueueDrawsColoursAndJokers) {
    struct Case {
        int32_t score;
        double colourDraw, jokerDraw;
        int16_t expected;
    };
    // eps puts a draw just inside or just outside the edges of the Joker window.
    const double eps = 1e-9;
    // At score 0 the Joker window runs from 11/75 to 12/75, one draw in 75. From 2000 the low edge
    // moves to 11/85 and from 4000 to 11/95, so 11/75 + eps no longer gives a Joker at 2000.
    const Case cases[] = {
        {499, 0.999, 0.5, 7},                   // eight colours below 500
        {500, 0.999, 0.5, 8},                   // nine from 500
        {0, 0.3, 11.0 / 75 + eps, code::Joker}, // one draw in 75 is a Joker
        {0, 0.3, 12.0 / 75 - eps, code::Joker},
        {0, 0.3, 11.0 / 75 - eps, 2},
        {0, 0.3, 12.0 / 75 + eps, 2},
        {1999, 0.3, 11.0 / 75 + eps, code::Joker},
        {2000, 0.3, 11.0 / 75 + eps, 2}, // one in 85 from 2000
        {2000, 0.3, 11.0 / 85 + eps, code::Joker},
        {4000, 0.3, 11.0 / 95 + eps, code::Joker},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score << ", draws " << c.colourDraw << ", " << c.jokerDraw);
        form->score = c.score;
        // Each entry takes two draws: entry 0 gets the case's pair, entry 1 draws colour 0, and
        // entry 2 draws 0.99, the highest colour available.
        random.script({c.colourDraw, c.jokerDraw, 0.0, 0.0, 0.99, 0.99});
        form->drawNextThree();
        EXPECT_EQ(random.scriptedLeft(), 0u) << "two draws for every entry, Joker or not";
        EXPECT_EQ(form->nextColours[0], c.expected);
        EXPECT_EQ(form->nextColours[1], 0);
        EXPECT_EQ(form->nextColours[2], c.score >= 500 ? 8 : 7);
        // The ninth statistics panel and label show only once a ninth colour can be drawn.
        EXPECT_EQ(form->statisticsPanels[8].visible, c.score >= 500);
        EXPECT_EQ(form->statisticsLabels[8].visible, c.score >= 500);
        EXPECT_EQ(form->revealStep, 0);
        EXPECT_TRUE(form->revealTimer->enabled()) << "the reveal starts";
    }
}

TEST_F(NewGameTest, TheRedrawButtonSkipsOneDropAfterUse) {
    struct Case {
        int16_t used, ready;
        bool visibleBefore, visibleAfter;
        int16_t readyAfter;
    };
    const Case cases[] = {
        {0, kTrue, false, true, kTrue},      // a queue after a drop offers it
        {0, 0, false, false, kTrue},         // the queue of the re-draw itself, or the first after it
        {kTrue, kTrue, false, false, kTrue}, // still showing its reveal
        {0, 0, true, true, kTrue},           // a visible button is left alone
    };
    for (const Case &c : cases) {
        // All three values are set in full each round, so no round depends on the one before.
        form->redrawUsed = c.used;
        form->redrawReady = c.ready;
        form->redrawButton.visible = c.visibleBefore;
        form->drawNextThree();
        EXPECT_EQ(form->redrawButton.visible, c.visibleAfter);
        EXPECT_EQ(form->redrawReady, c.readyAfter);
    }
}

// The first queue of a game drops at once and is never shown as a queue: the
// panels keep what they showed until the second queue, the player's first, is
// revealed; then they show that one.
using FirstQueueTest = GameFixture;

TEST_F(FirstQueueTest, ThePanelsKeepWhatTheyShowedUntilTheSecondQueueIsRevealed) {
    load();
    // The same check runs at start, after a new game, and after a new game started during a
    // reveal.
    for (const char *when : {"at start", "after a new game", "after a new game during a reveal"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after a new game") {
            form->newGame();
        } else if (std::string(when) != "at start") {
            form->drawNextThree();
            clock.advance(450); // two of the three panels revealed
            form->newGame();
        }
        std::array<Picture, kQueue> before;
        for (int i = 0; i < kQueue; ++i)
            before[i] = form->queuePanels[i].picture;
        ASSERT_TRUE(form->flashRunning());
        // The panels are sampled every 10 ms while the first queue's flash runs, and they must not
        // change.
        while (form->flashRunning()) {
            clock.advance(10);
            for (int i = 0; i < kQueue; ++i)
                ASSERT_EQ(form->queuePanels[i].picture, before[i]) << "panel " << i << " at " << clock.now() << " ms";
        }
        // The second queue's reveal is then allowed up to 5000 ms to finish, after which each
        // panel shows its settled queue picture.
        ASSERT_TRUE(clock.runUntil([this] { return !form->revealTimer->enabled(); }, 5000));
        for (int i = 0; i < kQueue; ++i)
            EXPECT_EQ(form->queuePanels[i].picture, pictures::queueSettled(form->nextColours[i])) << i;
    }
}

} // namespace
