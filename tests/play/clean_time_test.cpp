// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

using CleanTimeTest = PlayFixture;

// Tests clean time, a counted-down period earned by reaching a new score level, during which a
// press removes whatever stands on the cell. startCleanTime decides from score and cleanLevel
// whether it starts. A drop due when it starts is held back until cleanTimeTimer's hundredth tick
// ends it. The tests follow cleanTicks through the banner's pictures, the countdown caption, the
// stock panels and the sound numbers. A new game ends it early without running that end.
TEST_F(CleanTimeTest, OnlyNewLevelsEarnACleanTimeAndFrom2700OnlyTheEvenOnes) {
    struct Case {
        int32_t score;
        int16_t levelBefore;
        bool starts;
        int16_t levelAfter;
    };
    // The cases fit a level of score / 500, truncated: 2650 gives 5 and earns a clean time, 3520
    // gives 7, which is odd and past 2700, so it earns none. 5020 from level 7 jumps straight to
    // 10 and starts one.
    const Case cases[] = {
        {480, 0, false, 0},  {510, 0, true, 1},   {999, 1, false, 1}, {1000, 1, true, 2},  {2650, 4, true, 5},
        {2700, 4, false, 5}, {3520, 6, false, 7}, {4010, 7, true, 8}, {4010, 8, false, 8}, {5020, 7, true, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.score << " from level " << c.levelBefore);
        // Each case needs a fresh window, so no timer, banner or sound from the last case carries
        // over.
        restart();
        form->score = c.score;
        form->cleanLevel = c.levelBefore;
        EXPECT_EQ(form->cleanTimer().startCleanTime(), c.starts);
        EXPECT_EQ(form->cleanLevel, c.levelAfter);
        EXPECT_EQ(form->cleanTime, c.starts ? kTrue : 0);
        EXPECT_EQ(form->cleanTimeTimer->enabled(), c.starts);
        EXPECT_EQ(form->cleanTimeBanner.visible, c.starts);
        EXPECT_EQ(sound.numbers(), c.starts ? std::vector<int16_t>{122} : std::vector<int16_t>{});
    }
}

TEST_F(CleanTimeTest, From480To510TheNextDropWaitsTenSecondsAndDropsTheQueueDrawnMeanwhile) {
    // The score is already past 500 and the level still 0, so the landing of this move starts the
    // clean time.
    form->score = 510;
    put({44}, 3);
    move(44, 45);
    // Six ticks of 100 ms finish a one-cell walk and its landing.
    ticks(6);
    ASSERT_EQ(form->board[45], 3);
    EXPECT_EQ(form->cleanTime, kTrue);
    // Only the moved chicken is on the board: the drop of three that should follow the move is
    // held back.
    EXPECT_EQ(chickens(), 1) << "nothing dropped";
    EXPECT_FALSE(form->flashRunning());
    EXPECT_TRUE(form->revealTimer->enabled()) << "the caller still drew a new queue";
    EXPECT_EQ(form->cleanTimeBanner.picture, pictures::bannerOpening());
    EXPECT_TRUE(form->cleanTimeBanner.animated);

    // Ticks of cleanTimeTimer come every 100 ms from the start of the clean time.
    const auto atTick = [this](int n) { clock.runUntil([this, n] { return form->cleanTicks >= n; }, 20'000); };
    atTick(1);
    EXPECT_EQ(form->cleanTimeCountdown.caption, "10");
    EXPECT_TRUE(form->cleanTimeCountdown.visible);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(form->stockPictures[i].visible);
        EXPECT_FALSE(form->stockCounters[i].visible);
    }
    atTick(10);
    // Ten ticks make one second, so the caption reads 10 at tick 1 and 09 at tick 10.
    EXPECT_EQ(form->cleanTimeCountdown.caption, "09");
    atTick(15);
    EXPECT_FALSE(form->cleanTimeBanner.animated);
    EXPECT_EQ(form->cleanTimeBanner.picture, pictures::bannerOpening());
    atTick(17);
    EXPECT_EQ(form->cleanTimeBanner.picture, pictures::bannerSwinging());
    EXPECT_TRUE(form->cleanTimeBanner.animated);
    atTick(85);
    EXPECT_FALSE(form->cleanTimeBanner.animated);
    atTick(87);
    EXPECT_EQ(form->cleanTimeBanner.picture, pictures::bannerClosing());
    EXPECT_TRUE(form->cleanTimeBanner.animated);
    atTick(99);
    EXPECT_EQ(form->cleanTimeCountdown.caption, "01");
    EXPECT_EQ(chickens(), 1);

    // The queue is kept so the end can be shown to drop it without drawing a new one.
    const auto queue = form->nextColours;
    sound.played.clear();
    atTick(100);
    EXPECT_EQ(form->cleanTime, 0);
    EXPECT_FALSE(form->cleanTimeTimer->enabled());
    EXPECT_FALSE(form->cleanTimeCountdown.visible);
    EXPECT_FALSE(form->cleanTimeBanner.visible);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(form->stockPictures[i].visible);
        EXPECT_TRUE(form->stockCounters[i].visible);
    }
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{112});
    // 4 is the moved chicken plus the three of the postponed drop.
    EXPECT_EQ(chickens(), 4) << "the postponed drop";
    settle();
    clock.advance(2000);
    EXPECT_EQ(form->nextColours, queue) << "no new queue after the clean time's drop";
    // cleanTicks stays at 100 during the extra two seconds, so the end's work is not repeated.
    EXPECT_EQ(form->cleanTicks, 100) << "the end runs once";
}

// 3520 from level 6 reaches level 7, which is past 2700 and odd, so the level moves but the
// landing's drop of three happens at once.
TEST_F(CleanTimeTest, FromA3480ScoreThe3500LevelDropsAsUsual) {
    form->score = 3520;
    form->cleanLevel = 6;
    put({44}, 3);
    move(44, 45);
    ticks(6);
    EXPECT_EQ(form->cleanTime, 0);
    EXPECT_EQ(form->cleanLevel, 7);
    EXPECT_EQ(chickens(), 4);
}

TEST_F(CleanTimeTest, EveryPressRemovesWhatStandsThere) {
    put({44}, 3);
    form->score = 510;
    // Clean time starts directly here, with the chicken on 44 already in place, so no move is
    // needed.
    form->cleanTimer().startCleanTime();
    sound.played.clear();
    form->presses().press(44, MainWindowCore::kLeftButton);
    form->presses().press(45, MainWindowCore::kRightButton);
    form->presses().press(form->stones[0], MainWindowCore::kLeftButton);
    EXPECT_EQ(form->board[44], code::Empty);
    EXPECT_TRUE(form->cellPanels[44].picture.isNull());
    EXPECT_EQ(form->board[form->stones[0]], code::Stone) << "a stone is never removed";
    // Two 122s for the cells 44 and 45; the press on the stone plays nothing.
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{122, 122})) << "an empty cell still sounds";
    EXPECT_EQ(form->moveState, 0);
}

TEST_F(CleanTimeTest, ANewGameEndsTheCleanTimeAndItsHeldDropForGood) {
    form->score = 510;
    put({44}, 3);
    move(44, 45);
    ticks(6);
    ASSERT_EQ(form->cleanTime, kTrue);
    // Three seconds are 30 of the countdown's ticks, well short of its end.
    clock.advance(3000); // well into the countdown
    ASSERT_TRUE(form->cleanTimeCountdown.visible);
    sound.played.clear();

    form->newGame();
    EXPECT_EQ(form->cleanTime, 0);
    EXPECT_FALSE(form->cleanTimeTimer->enabled());
    EXPECT_FALSE(form->cleanTimeCountdown.visible);
    EXPECT_FALSE(form->cleanTimeBanner.visible);
    EXPECT_FALSE(form->cleanTimeBanner.animated);
    for (int i = 0; i < power::Kinds; ++i) {
        EXPECT_TRUE(form->stockPictures[i].visible) << i;
        EXPECT_TRUE(form->stockCounters[i].visible) << i;
    }
    EXPECT_TRUE(sound.played.empty()) << "it ends quietly";

    // Long past where the old countdown would have ended: only the new game's first drop.
    clock.advance(20'000);
    // 3 is only the new game's first drop; the held drop of the old game never comes, even 20 s
    // past where its countdown would have ended.
    EXPECT_EQ(chickens(), 3);
    EXPECT_EQ(form->placedTotal, 3);
    EXPECT_EQ(form->cleanTime, 0);

    // The new game earns its own clean time at its own 500 points.
    form->score = 520;
    EXPECT_TRUE(form->cleanTimer().startCleanTime());
}

} // namespace
