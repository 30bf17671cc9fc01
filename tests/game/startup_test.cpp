// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/layout.h"
#include "support/game_fixture.h"

namespace {

using StartupTest = GameFixture;

TEST_F(StartupTest, EverythingStartsAtZeroBeforeTheLoad) {
    const GameState &s = *form;
    EXPECT_EQ(s.moveState, 0);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.pendingPoints, 0);
    EXPECT_EQ(s.blinkCell, 0);
    EXPECT_EQ(s.soundOn, 0);
    EXPECT_EQ(s.gameId, 0);
    EXPECT_EQ(s.superStock, (std::array<int16_t, 4>{}));
    EXPECT_EQ(s.board, Board{});
    EXPECT_EQ(s.dirStep, (std::array<int16_t, 13>{}));
    for (int i = 0; i < kHallRanks; ++i) {
        EXPECT_TRUE(s.hofName[i].isEmpty());
        EXPECT_EQ(s.hofScore[i], 0);
    }
    EXPECT_FALSE(form->Timer1->enabled());
    EXPECT_TRUE(form->TimerShow->enabled()) << "the idle watch runs from the start";
}

TEST_F(StartupTest, FirstRunTakesTheDefaults) {
    load();
    EXPECT_EQ(form->Timer1->interval(), 100);
    EXPECT_EQ(form->Timer2->interval(), 1500);
    EXPECT_TRUE(form->mnuOptions[3].checked) << "footprints";
    EXPECT_TRUE(form->mnuOptions[1].checked) << "sound effects";
    EXPECT_EQ(form->soundOn, kTrue);
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{121}) << "the start tune";
    EXPECT_EQ(form->language, 0);
    EXPECT_EQ(form->blinkCell, -1);
    EXPECT_EQ(form->dirStep, (std::array<int16_t, 13>{1, 10, -1, -10, 1, 10, -1, -10, 1, 10, -1, -10, 0}));
}

// Records when the load read the hall of fame: before the first game drew its stones.
class LoadOrderHall : public HallOfFame {
public:
    explicit LoadOrderHall(const Form1 &form) : form_(form) {}
    void LoadHall() override { gameIdWhenRead.push_back(form_.gameId); }
    void EnterResult() override {}
    void ShowHall() override {}
    void FillTestHall() override {}
    void RaiseScoreToRank(int) override {}
    std::vector<double> gameIdWhenRead;

private:
    const Form1 &form_;
};

TEST_F(StartupTest, TheHallOfFameIsReadOnceBeforeTheFirstGame) {
    LoadOrderHall hall(*form);
    form->setHallOfFame(&hall);
    load();
    EXPECT_EQ(hall.gameIdWhenRead, std::vector<double>{0.0});
    EXPECT_NE(form->gameId, 0.0) << "the first game has started since";
    form->setHallOfFame(nullptr);
}

TEST_F(StartupTest, StoredSettingsAreApplied) {
    settings.values = {{"Settings/Timer1", "250"},
                       {"Settings/Timer2", "5000"},
                       {"Settings/Steps", "False"},
                       {"Settings/Sound", "False"}};
    load();
    EXPECT_EQ(form->Timer1->interval(), 250);
    EXPECT_EQ(form->Timer2->interval(), 5000);
    EXPECT_FALSE(form->mnuOptions[3].checked);
    EXPECT_FALSE(form->mnuOptions[1].checked);
    EXPECT_EQ(form->soundOn, 0);
    EXPECT_TRUE(sound.played.empty()) << "no start tune with sound off";
}

TEST_F(StartupTest, BrokenOrUnplayableTimingsFallBackToTheDefaults) {
    struct Case {
        const char *walk;
        const char *dance;
    };
    for (const Case &c :
         {Case{"fast", "slow"}, Case{"0", "-5"}, Case{"-100", "0"}, Case{"501", "99999"}, Case{"", " "}}) {
        SCOPED_TRACE(std::string(c.walk) + " / " + c.dance);
        settings.values = {{"Settings/Timer1", c.walk}, {"Settings/Timer2", c.dance}};
        Form1 fresh(services);
        fresh.Form_Load();
        EXPECT_EQ(fresh.Timer1->interval(), 100);
        EXPECT_EQ(fresh.Timer2->interval(), 1500);
    }
}

TEST_F(StartupTest, TheCellsLieOnTheBoardGrid) {
    load();
    EXPECT_EQ(form->Polje[0].geometry, QRect(17, 7, 40, 40));
    EXPECT_EQ(form->Polje[99].geometry, QRect(377, 367, 40, 40));
    EXPECT_EQ(form->Polje[47].geometry.topLeft(), QPoint(7 * 40 + 17, 4 * 40 + 7));
    for (int cell = 0; cell < kCells; ++cell)
        EXPECT_TRUE(form->Polje[cell].visible) << cell;
    EXPECT_FALSE(form->Polje[kCarrier].visible) << "the carrier never shows";
}

TEST_F(StartupTest, ThePanelsAroundTheBoardStandAtTheirPlaces) {
    load();
    struct Case {
        const char *name;
        const Panel &panel;
        QRect geometry;
        bool visible;
    };
    const Case cases[] = {
        {"labScore", form->labScore, {513, 25, 60, 16}, true},
        {"labPlus", form->labPlus, {542, 50, 98, 27}, true},
        {"cmdRnd", form->cmdRnd, {516, 86, 36, 49}, true},
        {"NextP0", form->NextP[0], {481, 145, 33, 20}, true},
        {"NextP1", form->NextP[1], {521, 145, 33, 20}, true},
        {"NextP2", form->NextP[2], {558, 146, 33, 20}, true},
        {"picTegla0", form->picTegla[0], {471, 225, 35, 37}, true},
        {"picTegla1", form->picTegla[1], {517, 225, 35, 37}, true},
        {"picTegla2", form->picTegla[2], {562, 225, 35, 37}, true},
        {"Alat0", form->Alat[0], {471, 262, 35, 17}, true},
        {"Alat2", form->Alat[2], {562, 262, 35, 17}, true},
        {"labCTime", form->labCTime, {496, 214, 77, 51}, false},
        {"lblSuper", form->lblSuper, {416, 279, 238, 82}, false},
        {"picNaslov0", form->picNaslov0, {445, 361, 183, 127}, true},
        {"picNaslov1", form->picNaslov1, {445, 361, 183, 127}, false},
        {"imgLaze", form->imgLaze, {590, 22, 16, 16}, false},
        {"labStat0", form->labStat[0], {4, 0, 30, 13}, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.panel.geometry, c.geometry) << c.name;
        EXPECT_EQ(c.panel.visible, c.visible) << c.name;
    }
    EXPECT_LT(form->cmdTmp.z, 0) << "the focus button stays behind everything";
    EXPECT_EQ(form->labStat[3].screenGeometry().topLeft(), form->picStat[3].geometry.topLeft() + QPoint(4, 0));
}

TEST_F(StartupTest, TheStatisticsRowStepsBy44PixelsAndHidesTheNinthColour) {
    load();
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(form->picStat[i].geometry.left(), 22 + 44 * i) << i;
        EXPECT_EQ(form->picStat[i].geometry.size(), QSize(40, 45)) << i;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form->picStat[i].visible) << i;
    EXPECT_FALSE(form->picStat[8].visible) << "colour 8 plays only from 500 points";
}

} // namespace
