// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/hall_store.h"
#include "scores_fixture.h"

namespace {

class HallOfFameTest : public ScoresFixture {
protected:
    // Ends the game in play: the last free cell is filled by a drop that makes no line.
    void finishGame(std::deque<Host::Answer> answers = {Host::Answer::No}) {
        host.answers = answers;
        form->gameOver = 0;
        form->board[99] = code::Empty;
        fillWithoutLines(99);
        form->nextColours = {7, 7, 7, 0};
        form->lastNext = 2;
        form->drop().Prebaci3();
        settle();
        ASSERT_EQ(form->gameOver, kTrue);
    }
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto &m : host.messages)
            texts.push_back(m.text);
        return texts;
    }
};

TEST_F(HallOfFameTest, AFinishedGameEntersWithItsNameAndIsStored) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->Score = 650;
    form->gameId = 777;
    form->cleanLevel = 100;
    whileOpen = [](frmHighScore &w) {
        EXPECT_EQ(w.newRank, 3);
        EXPECT_TRUE(w.Text1.visible);
        w.Text1_Change(QStringLiteral("Milena"));
    };
    finishGame();
    EXPECT_EQ(host.windows, std::vector<Host::Window>{Host::Window::HighScore});
    EXPECT_EQ(form->hofName[3], "Milena");
    EXPECT_EQ(form->hofScore[3], 650);
    EXPECT_EQ(form->hofGame[3], 777);
    EXPECT_EQ(form->hofName[4], "n3");
    EXPECT_EQ(hall_store::load(settings), HallTable::of(*form)) << "written right after the entry";
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("                 New game ?")});
}

TEST_F(HallOfFameTest, TheSameGameFinishedTwiceViaASavedGameEntersOnce) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->cleanLevel = 100;
    form->Score = 650;
    form->gameId = 4242.0;
    finishGame();
    ASSERT_EQ(form->hofGame[3], 4242);
    const HallTable entered = HallTable::of(*form);
    const auto stored = settings.values;
    const int commits = settings.commits;

    // The game saved before its end is loaded again: its score and its identifier come back.
    form->Score = 650;
    form->gameId = 4242.0;
    host.messages.clear();
    finishGame({Host::Answer::Ok, Host::Answer::No});
    EXPECT_EQ(host.windows.size(), 1u) << "no second window";
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "This game is already in Hall of Fame!");
    EXPECT_EQ(host.messages[0].icon, Host::Icon::Warning);
    EXPECT_EQ(HallTable::of(*form), entered);
    EXPECT_EQ(settings.values, stored);
    EXPECT_EQ(settings.commits, commits);
}

TEST_F(HallOfFameTest, LoadHallReadsTheStoredTableAndEmptiesABrokenOne) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    ASSERT_TRUE(hall.SaveHall());
    const HallTable saved = HallTable::of(*form);
    form->sharedHall().replaceTable(HallTable{});
    hall.LoadHall();
    EXPECT_EQ(HallTable::of(*form), saved);

    settings.values[QStringLiteral("Game/wG25")] = QStringLiteral("12");
    hall.LoadHall();
    EXPECT_EQ(HallTable::of(*form), HallTable{});
    EXPECT_EQ(settings.values[QStringLiteral("Game/wG25")], "12") << "the store keeps its values";
}

TEST_F(HallOfFameTest, TheMainWindowReadsTheStoredTableWhenItLoads) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    ASSERT_TRUE(hall.SaveHall());
    const HallTable saved = HallTable::of(*form);
    // The next run: a new main window with its hall of fame.
    Form1 next(services);
    LocalHallOfFame nextHall(next.sharedHall(), services);
    next.setHallOfFame(&nextHall);
    next.Form_Load();
    EXPECT_EQ(HallTable::of(next), saved);
}

TEST_F(HallOfFameTest, ARefusedSaveKeepsTheTableInMemory) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    settings.refuseWrites = true;
    EXPECT_FALSE(hall.SaveHall());
    EXPECT_EQ(form->hofName[0], "n0");
    EXPECT_TRUE(settings.values.keys().filter(QStringLiteral("Game/w")).isEmpty());
}

TEST_F(HallOfFameTest, FillTestHallShowsTestEntriesWithoutStoringThem) {
    std::vector<int16_t> modes;
    whileOpen = [&](frmHighScore &w) {
        modes.push_back(form->hofEntryMode);
        EXPECT_FALSE(w.Text1.visible);
        EXPECT_EQ(w.lblName[0].caption, "qwertyuiop 12345671");
        EXPECT_EQ(w.lblScore[7].caption, "10000");
    };
    hall.FillTestHall();
    EXPECT_EQ(modes, std::vector<int16_t>{0});
    EXPECT_EQ(form->laze, 1);
    for (int r = 0; r < kHallRanks; ++r) {
        EXPECT_EQ(form->hofName[r], QStringLiteral("qwertyuiop 1234567%1").arg(r + 1));
        EXPECT_EQ(form->hofScore[r], (8 - r) * 10000);
        EXPECT_EQ(form->hofGame[r], r * 10000);
    }
    EXPECT_EQ(settings.commits, 0);
}

TEST_F(HallOfFameTest, RaiseScoreToRankPutsTheScoreJustAboveThatEntry) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        setTable({900, 800, 700, 600, 500, 400, 300, 200});
        form->laze = 0;
        whileOpen = [&](frmHighScore &w) {
            EXPECT_EQ(form->hofEntryMode, 1);
            EXPECT_EQ(w.newRank, k - 1);
            w.Text1_Change(QStringLiteral("k"));
        };
        hall.RaiseScoreToRank(k);
        EXPECT_EQ(form->laze, 1);
        EXPECT_EQ(form->Score, 1001 - k * 100);
        EXPECT_EQ(form->hofName[k - 1], "k");
    }
    EXPECT_EQ(settings.commits, 0) << "nothing is stored";
    const size_t opened = host.windows.size();
    hall.RaiseScoreToRank(5);
    EXPECT_EQ(host.windows.size(), opened);
}

TEST_F(HallOfFameTest, RaisingAboveAHugeStoredScoreSaturates) {
    setTable({1e12, 800, 700, 600, 500, 400, 300, 200});
    hall.RaiseScoreToRank(1);
    EXPECT_EQ(form->Score, std::numeric_limits<int32_t>::max());
}

TEST_F(HallOfFameTest, ShowHallOnlyShows) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->hofEntryMode = 1;
    whileOpen = [](frmHighScore &w) { EXPECT_FALSE(w.Text1.visible); };
    const HallTable before = HallTable::of(*form);
    hall.ShowHall();
    EXPECT_EQ(form->hofEntryMode, 0);
    EXPECT_EQ(HallTable::of(*form), before);
}

} // namespace
