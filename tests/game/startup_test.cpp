// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "support/game_fixture.h"

namespace {

using StartupTest = GameFixture;

// Before load(), every counter, the board, the direction table and the hall are zero or empty.
// Only the idle timer is already running.
TEST_F(StartupTest, EverythingStartsAtZeroBeforeTheLoad) {
    const GameState &s = *form;
    EXPECT_EQ(s.moveState, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.pendingPoints, 0);
    EXPECT_EQ(s.blinkCell, 0);
    EXPECT_EQ(s.soundOn, 0);
    EXPECT_EQ(s.gameId, 0);
    EXPECT_EQ(s.superStock, (std::array<int16_t, 4>{}));
    EXPECT_EQ(s.board, Board{});
    EXPECT_EQ(s.directionSteps, (std::array<int16_t, 13>{}));
    for (int i = 0; i < kHallRanks; ++i) {
        EXPECT_TRUE(s.hallNames[i].isEmpty());
        EXPECT_EQ(s.hallScores[i], 0);
    }
    EXPECT_FALSE(form->walkTimer->enabled());
    EXPECT_TRUE(form->idleTimer->enabled()) << "the idle watch runs from the start";
}

// With no stored settings, the walk interval is 100 and the removal interval is 1500. Footprints
// (option 3) and sound effects (option 1) are on, tune 121 plays, and no cell blinks (-1). The
// direction table holds right, down, left, up three times, followed by a trailing 0.
TEST_F(StartupTest, FirstRunTakesTheDefaults) {
    load();
    EXPECT_EQ(form->walkTimer->interval(), 100);
    EXPECT_EQ(form->removalTimer->interval(), 1500);
    EXPECT_TRUE(form->optionsMenu[3].checked) << "footprints";
    EXPECT_TRUE(form->optionsMenu[1].checked) << "sound effects";
    EXPECT_EQ(form->soundOn, kTrue);
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{121}) << "the start tune";
    EXPECT_EQ(form->language, 0);
    EXPECT_EQ(form->blinkCell, -1);
    EXPECT_EQ(form->directionSteps, (std::array<int16_t, 13>{1, 10, -1, -10, 1, 10, -1, -10, 1, 10, -1, -10, 0}));
}

// Records when the load read the hall of fame: before the first game drew its stones.
class LoadOrderHall : public HallOfFame {
public:
    // Keeps a reference to the form so loadHall can note the gameId current at each call; the
    // other overrides do nothing.
    explicit LoadOrderHall(const MainWindowCore &form) : form_(form) {}
    void loadHall() override { gameIdWhenRead.push_back(form_.gameId); }
    void enterResult() override {}
    void showHall() override {}
    void fillTestHall() override {}
    void raiseScoreToRank(int) override {}
    std::vector<double> gameIdWhenRead;

private:
    const MainWindowCore &form_;
};

// A single entry of 0 means the hall was read once, before any game id was set. The pointer is
// cleared at the end because `hall` is local to this test.
TEST_F(StartupTest, TheHallOfFameIsReadOnceBeforeTheFirstGame) {
    LoadOrderHall hall(*form);
    form->setHallOfFame(&hall);
    load();
    EXPECT_EQ(hall.gameIdWhenRead, std::vector<double>{0.0});
    EXPECT_NE(form->gameId, 0.0) << "the first game has started since";
    form->setHallOfFame(nullptr);
}

// Stored values are strings. "250" and "5000" are taken as intervals, and "False" turns off
// footprints and sound, which also stops the start tune.
TEST_F(StartupTest, StoredSettingsAreApplied) {
    settings.values = {{"Settings/Timer1", "250"},
                       {"Settings/Timer2", "5000"},
                       {"Settings/Steps", "False"},
                       {"Settings/Sound", "False"}};
    load();
    EXPECT_EQ(form->walkTimer->interval(), 250);
    EXPECT_EQ(form->removalTimer->interval(), 5000);
    EXPECT_FALSE(form->optionsMenu[3].checked);
    EXPECT_FALSE(form->optionsMenu[1].checked);
    EXPECT_EQ(form->soundOn, 0);
    EXPECT_TRUE(sound.played.empty()) << "no start tune with sound off";
}

TEST_F(StartupTest, BrokenOrUnplayableTimingsFallBackToTheDefaults) {
    struct Case {
        const char *walk;
        const char *dance;
    };
    // Words, zero, negatives, blanks, 501 for the walk and 99999 for the removal all give 100 and
    // 1500. Each case builds a fresh window so that every case starts from its own settings.
    for (const Case &c :
         {Case{"fast", "slow"}, Case{"0", "-5"}, Case{"-100", "0"}, Case{"501", "99999"}, Case{"", " "}}) {
        SCOPED_TRACE(std::string(c.walk) + " / " + c.dance);
        settings.values = {{"Settings/Timer1", c.walk}, {"Settings/Timer2", c.dance}};
        MainWindowCore fresh(services);
        fresh.start();
        EXPECT_EQ(fresh.walkTimer->interval(), 100);
        EXPECT_EQ(fresh.removalTimer->interval(), 1500);
    }
}

// Cell c sits at x = 17 + 40 * (c % 10) and y = 7 + 40 * (c / 10), 40 pixels square: cell 99 gives
// 17 + 360 = 377 and 7 + 360 = 367.
TEST_F(StartupTest, TheCellsLieOnTheBoardGrid) {
    load();
    EXPECT_EQ(form->cellPanels[0].geometry, QRect(17, 7, 40, 40));
    EXPECT_EQ(form->cellPanels[99].geometry, QRect(377, 367, 40, 40));
    EXPECT_EQ(form->cellPanels[47].geometry.topLeft(), QPoint(7 * 40 + 17, 4 * 40 + 7));
    for (int cell = 0; cell < kCells; ++cell)
        EXPECT_TRUE(form->cellPanels[cell].visible) << cell;
    EXPECT_FALSE(form->cellPanels[kCarrier].visible) << "the carrier never shows";
}

TEST_F(StartupTest, ThePanelsAroundTheBoardStandAtTheirPlaces) {
    load();
    struct Case {
        const char *name;
        const Panel &panel;
        QRect geometry;
        bool visible;
    };
    // Each row names the panel, then gives its expected rectangle and whether it shows right after
    // load().
    const Case cases[] = {
        {"labScore", form->scoreLabel, {513, 25, 60, 16}, true},
        {"labPlus", form->bonusLabel, {542, 50, 98, 27}, true},
        {"cmdRnd", form->redrawButton, {516, 86, 36, 49}, true},
        {"NextP0", form->queuePanels[0], {481, 145, 33, 20}, true},
        {"NextP1", form->queuePanels[1], {521, 145, 33, 20}, true},
        {"NextP2", form->queuePanels[2], {558, 146, 33, 20}, true},
        {"picTegla0", form->stockPictures[0], {471, 225, 35, 37}, true},
        {"picTegla1", form->stockPictures[1], {517, 225, 35, 37}, true},
        {"picTegla2", form->stockPictures[2], {562, 225, 35, 37}, true},
        {"Alat0", form->stockCounters[0], {471, 262, 35, 17}, true},
        {"Alat2", form->stockCounters[2], {562, 262, 35, 17}, true},
        {"labCTime", form->cleanTimeCountdown, {496, 214, 77, 51}, false},
        {"lblSuper", form->cleanTimeBanner, {416, 279, 238, 82}, false},
        {"picNaslov0", form->englishTitle, {445, 361, 183, 127}, true},
        {"picNaslov1", form->serbianTitle, {445, 361, 183, 127}, false},
        {"imgLaze", form->cheatMark, {590, 22, 16, 16}, false},
        {"labStat0", form->statisticsLabels[0], {4, 0, 30, 13}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.panel.geometry, c.geometry) << c.name;
        EXPECT_EQ(c.panel.visible, c.visible) << c.name;
    }
    EXPECT_LT(form->focusHolder.z, 0) << "the focus button stays behind everything";
    // Statistics labels are placed relative to their panel at offset (4, 0), the same offset that
    // labStat0 reports as its own geometry.
    EXPECT_EQ(form->statisticsLabels[3].screenGeometry().topLeft(),
              form->statisticsPanels[3].geometry.topLeft() + QPoint(4, 0));
}

// Panel i starts at 22 + 44 * i, so with 40-pixel panels each gap is 4 pixels; panel 8 starts at
// 374.
TEST_F(StartupTest, TheStatisticsRowStepsBy44PixelsAndHidesTheNinthColour) {
    load();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(form->statisticsPanels[i].geometry.left(), 22 + 44 * i) << i;
        EXPECT_EQ(form->statisticsPanels[i].geometry.size(), QSize(40, 45)) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form->statisticsPanels[i].visible) << i;
    EXPECT_FALSE(form->statisticsPanels[8].visible) << "colour 8 plays only from 500 points";
}

} // namespace
