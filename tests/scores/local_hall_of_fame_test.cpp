// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/hall_store.h"
#include "scores_fixture.h"

namespace {

// The helpers finish a game through the real drop and end-of-game path and collect the texts of
// the host's message boxes.
class HallOfFameTest : public ScoresFixture {
protected:
    // Ends the game in play: the last free cell is filled by a drop that makes no line.
    void finishGame(std::deque<Host::Answer> answers = {Host::Answer::No}) {
        // host.answers supplies the message box answers in turn. The default No declines the
        // new-game question.
        host.answers = answers;
        // gameOver is cleared first, so the ASSERT below proves that this drop set it.
        form->gameOver = 0;
        form->board[99] = code::Empty;
        fillWithoutLines(99);
        form->nextColours = {7, 7, 7, 0};
        form->lastNext = 2;
        form->drop().dropNextThree();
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

// With scores 900 to 200, a score of 650 falls between 700 and 600, so it takes rank 3 and the old
// rank 3 ("n3") moves down to rank 4. whileOpen runs while the window is open.
TEST_F(HallOfFameTest, AFinishedGameEntersWithItsNameAndIsStored) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->score = 650;
    form->gameId = 777;
    form->cleanLevel = 100;
    whileOpen = [](HighScoreWindow &w) {
        EXPECT_EQ(w.newRank, 3);
        EXPECT_TRUE(w.nameBox.visible);
        w.nameEdited(QStringLiteral("Milena"));
    };
    finishGame();
    EXPECT_EQ(host.windows, std::vector<Host::Window>{Host::Window::HighScore});
    EXPECT_EQ(form->hallNames[3], "Milena");
    EXPECT_EQ(form->hallScores[3], 650);
    EXPECT_EQ(form->hallGames[3], 777);
    EXPECT_EQ(form->hallNames[4], "n3");
    EXPECT_EQ(hall_store::load(settings), HallTable::of(*form)) << "written right after the entry";
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("                 New game ?")});
}

// The first finish enters game 4242 at rank 3. A second finish with the same gameId must warn
// instead of opening another entry window.
TEST_F(HallOfFameTest, TheSameGameFinishedTwiceViaASavedGameEntersOnce) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->cleanLevel = 100;
    form->score = 650;
    form->gameId = 4242.0;
    finishGame();
    ASSERT_EQ(form->hallGames[3], 4242);
    const HallTable entered = HallTable::of(*form);
    const auto stored = settings.values;
    const int commits = settings.commits;

    // The game saved before its end is loaded again: its score and its identifier come back.
    form->score = 650;
    form->gameId = 4242.0;
    host.messages.clear();
    // Ok dismisses the already-listed warning, then No declines the new-game question.
    finishGame({Host::Answer::Ok, Host::Answer::No});
    EXPECT_EQ(host.windows.size(), 1u) << "no second window";
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "This game is already in Hall of Fame!");
    EXPECT_EQ(host.messages[0].icon, Host::Icon::Warning);
    EXPECT_EQ(HallTable::of(*form), entered);
    EXPECT_EQ(settings.values, stored);
    // An unchanged commit count proves the store was not even rewritten with equal values.
    EXPECT_EQ(settings.commits, commits);
}

TEST_F(HallOfFameTest, LoadHallReadsTheStoredTableAndEmptiesABrokenOne) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    ASSERT_TRUE(hall.saveHall());
    const HallTable saved = HallTable::of(*form);
    form->sharedHall().replaceTable(HallTable{});
    hall.loadHall();
    EXPECT_EQ(HallTable::of(*form), saved);

    // wG25 is the second game copy of rank 5. One changed copy empties the whole table in memory.
    settings.values[QStringLiteral("Game/wG25")] = QStringLiteral("12");
    hall.loadHall();
    EXPECT_EQ(HallTable::of(*form), HallTable{});
    EXPECT_EQ(settings.values[QStringLiteral("Game/wG25")], "12") << "the store keeps its values";
}

// A second MainWindowCore on the same services must pick up the saved hall in start().
TEST_F(HallOfFameTest, TheMainWindowReadsTheStoredTableWhenItLoads) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    ASSERT_TRUE(hall.saveHall());
    const HallTable saved = HallTable::of(*form);
    // The next run: a new main window with its hall of fame.
    MainWindowCore next(services);
    LocalHallOfFame nextHall(next.sharedHall(), services);
    next.setHallOfFame(&nextHall);
    next.start();
    EXPECT_EQ(HallTable::of(next), saved);
}

TEST_F(HallOfFameTest, ARefusedSaveKeepsTheTableInMemory) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    settings.refuseWrites = true;
    // The names stay in memory, and no key under Game/w appears, so a refused save writes nothing.
    EXPECT_FALSE(hall.saveHall());
    EXPECT_EQ(form->hallNames[0], "n0");
    EXPECT_TRUE(settings.values.keys().filter(QStringLiteral("Game/w")).isEmpty());
}

// fillTestHall opens the window in entry mode 0 with the name box hidden and marks the game as
// cheated. Rank r gets a name ending in r + 1, score (8 - r) × 10000 and game r × 10000, so rank 7
// shows 10000. Nothing is committed.
TEST_F(HallOfFameTest, FillTestHallShowsTestEntriesWithoutStoringThem) {
    std::vector<int16_t> modes;
    whileOpen = [&](HighScoreWindow &w) {
        modes.push_back(form->hallEntryMode);
        EXPECT_FALSE(w.nameBox.visible);
        EXPECT_EQ(w.nameLabels[0].caption, "qwertyuiop 12345671");
        EXPECT_EQ(w.scoreLabels[7].caption, "10000");
    };
    hall.fillTestHall();
    EXPECT_EQ(modes, std::vector<int16_t>{0});
    EXPECT_EQ(form->cheated, 1);
    for (int r = 0; r < kHallRanks; ++r) {
        EXPECT_EQ(form->hallNames[r], QStringLiteral("qwertyuiop 1234567%1").arg(r + 1));
        EXPECT_EQ(form->hallScores[r], (8 - r) * 10000);
        EXPECT_EQ(form->hallGames[r], r * 10000);
    }
    EXPECT_EQ(settings.commits, 0);
}

// For k from 1 to 4 the score becomes the score at rank k - 1 plus one. For k = 2 that is 800 + 1
// = 801, which is 1001 - 200. The window opens in entry mode 1 with the new entry at rank k - 1.
TEST_F(HallOfFameTest, RaiseScoreToRankPutsTheScoreJustAboveThatEntry) {
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        setTable({900, 800, 700, 600, 500, 400, 300, 200});
        form->cheated = 0;
        whileOpen = [&](HighScoreWindow &w) {
            EXPECT_EQ(form->hallEntryMode, 1);
            EXPECT_EQ(w.newRank, k - 1);
            w.nameEdited(QStringLiteral("k"));
        };
        hall.raiseScoreToRank(k);
        EXPECT_EQ(form->cheated, 1);
        EXPECT_EQ(form->score, 1001 - k * 100);
        EXPECT_EQ(form->hallNames[k - 1], "k");
    }
    EXPECT_EQ(settings.commits, 0) << "nothing is stored";
    // After the loop, raiseScoreToRank(5) must open no further window.
    const size_t opened = host.windows.size();
    hall.raiseScoreToRank(5);
    EXPECT_EQ(host.windows.size(), opened);
}

// 1e12 + 1 does not fit in int32_t, so the raised score is clamped to its maximum.
TEST_F(HallOfFameTest, RaisingAboveAHugeStoredScoreSaturates) {
    setTable({1e12, 800, 700, 600, 500, 400, 300, 200});
    hall.raiseScoreToRank(1);
    EXPECT_EQ(form->score, std::numeric_limits<int32_t>::max());
}

// showHall opens in mode 0 even when hallEntryMode was 1, and no entry changes.
TEST_F(HallOfFameTest, ShowHallOnlyShows) {
    setTable({900, 800, 700, 600, 500, 400, 300, 200});
    form->hallEntryMode = 1;
    whileOpen = [](HighScoreWindow &w) { EXPECT_FALSE(w.nameBox.visible); };
    const HallTable before = HallTable::of(*form);
    hall.showHall();
    EXPECT_EQ(form->hallEntryMode, 0);
    EXPECT_EQ(HallTable::of(*form), before);
}

} // namespace
