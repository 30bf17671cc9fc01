// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/game_fixture.h"

namespace {

// This is the question as the tests expect it, leading spaces included, because messages are
// compared exactly.
const QString kNewGame = QStringLiteral("                 New game ?");

// Remembers what the main window had stopped when the result was handed over.
class RecordingHall : public HallOfFame {
public:
    explicit RecordingHall(MainWindowCore &form) : form_(form) {}
    // Records both timers' states and the entry mode at the moment the result is handed over, so
    // tests can check that walking and removal had stopped first.
    void enterResult() override {
        entries.push_back({form_.walkTimer->enabled(), form_.removalTimer->enabled(), form_.hallEntryMode});
    }
    // The remaining hall calls do nothing here.
    void loadHall() override {}
    void showHall() override {}
    void fillTestHall() override {}
    void raiseScoreToRank(int) override {}
    struct Entry {
        bool walkTimerOn, removalTimerOn;
        int16_t entryMode;
    };
    std::vector<Entry> entries;

private:
    // The form is held by reference, so it must outlive this hall.
    MainWindowCore &form_;
};

class GameOverTest : public LoadedGameFixture {
protected:
    void SetUp() override {
        LoadedGameFixture::SetUp();
        // Installs the recording hall; every test here uses it unless the test removes it.
        form->setHallOfFame(&hall);
        form->gameId = 123456.0;
        form->score = 700;
        // The eighth hall score is 600, so the fixture's 700 ranks, and no stored game id equals
        // 123456, so the game is not yet in the hall.
        form->hallScores = {5000, 4000, 3000, 2000, 1000, 900, 800, 600};
        form->hallGames = {1, 2, 3, 4, 5, 6, 7, 8};
        form->cleanLevel = 100; // no clean time in the way of the drops
    }
    void TearDown() override {
        // The hall is detached before the base teardown, so the form holds no pointer to it from
        // then on.
        form->setHallOfFame(nullptr);
        LoadedGameFixture::TearDown();
    }

    // Leaves the last cell free and drops a chicken into it that makes no line.
    void dropIntoLastCell() {
        fillWithoutLines(99);
        // All three entries are 7, so whichever one drops has that colour.
        form->nextColours = {7, 7, 7, 0};
        form->lastNext = 2;
        // The button is shown beforehand so the test can see the end of the game hide it.
        form->redrawButton.visible = true;
        form->drop().dropNextThree();
    }

    RecordingHall hall{*form};
};

TEST_F(GameOverTest, AFullBoardEndsTheGameAfterTheFlash) {
    // The single answer replies No to the new-game question.
    host.answers = {Host::Answer::No};
    const int32_t placedBefore = form->placedTotal;
    dropIntoLastCell();
    EXPECT_EQ(form->board[99], 7);
    // Only one cell was free, so the other two queue entries found no place.
    EXPECT_EQ(form->placedTotal, placedBefore + 1) << "no free cell for the other two";
    EXPECT_EQ(form->gameOver, 0) << "the end comes once the chickens have settled";
    settle();
    EXPECT_EQ(form->gameOver, kTrue);
    // The end of the game hides the re-draw button.
    EXPECT_FALSE(form->redrawButton.visible);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Zandrel Redid");
    EXPECT_EQ(host.messages[0].text, kNewGame);
    EXPECT_EQ(host.messages[0].buttons, Host::Buttons::YesNo);
    EXPECT_EQ(form->board[99], 7) << "No leaves the full board";
    // The score of 700 beats the eighth place, so the result went to the hall once.
    EXPECT_EQ(hall.entries.size(), 1u);
}

TEST_F(GameOverTest, YesStartsANewGame) {
    bool continued = false;
    fillWithoutLines(99);
    form->lastNext = 0;
    // No answers are scripted; the fresh board that follows shows the question was taken as Yes.
    form->drop().dropNextThree([&] { continued = true; });
    settle();
    EXPECT_FALSE(continued) << "what waited on the old board is void; the new game draws its own queue";
    EXPECT_TRUE(form->revealTimer->enabled()) << "the new game's queue is being revealed";
    EXPECT_EQ(form->gameOver, 0);
    // Five stones, three chickens and a score of 0 mark a new game's board.
    EXPECT_EQ(cellsWithCode(code::Stone).size(), 5u);
    EXPECT_EQ(form->onBoard, 3);
    EXPECT_EQ(form->score, 0);
}

TEST_F(GameOverTest, SerbianTexts) {
    form->useLanguage(1);
    // Putting this game's id in the hall makes it a known game, so a warning comes first; Ok
    // answers it and No answers the question.
    form->hallGames[5] = 123456.0;
    host.answers = {Host::Answer::Ok, Host::Answer::No};
    dropIntoLastCell();
    settle();
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text, "Ova igra je vec uneta u listu najboljih rezultata!");
    EXPECT_EQ(host.messages[1].text, "                 Nova igra ?");
}

TEST_F(GameOverTest, WhoIsOfferedToTheHallOfFame) {
    struct Case {
        const char *what;
        int32_t score;
        int16_t cheated;
        double gameId;
        bool offered;
        bool alreadyMessage;
    };
    // A score of 601 beats the eighth place of 600 and an equal 600 does not; a game with cheats
    // is not offered, and a game found in the hall gets the warning instead.
    const Case cases[] = {
        {"a better score", 601, 0, 123456.0, true, false},
        {"equal to the eighth place", 600, 0, 123456.0, false, false},
        {"a game with cheats", 601, 1, 123456.0, false, false},
        {"this game is already there", 601, 0, 7.75, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearBoard();
        // gameOver, the hall and the host are reset each round, since the previous round ended a
        // game.
        form->gameOver = 0;
        form->score = c.score;
        form->cheated = c.cheated;
        form->gameId = c.gameId;
        form->hallEntryMode = 0;
        hall.entries.clear();
        host.messages.clear();
        host.answers = {Host::Answer::Ok, Host::Answer::No};
        // Without the warning the Ok answer is dropped, so No meets the question.
        if (!c.alreadyMessage)
            host.answers.pop_front();
        dropIntoLastCell();
        settle();
        ASSERT_EQ(hall.entries.size(), c.offered ? 1u : 0u);
        if (c.offered) {
            EXPECT_FALSE(hall.entries[0].walkTimerOn);
            EXPECT_FALSE(hall.entries[0].removalTimerOn);
            // The hand-over happens with both timers stopped and entry mode 1.
            EXPECT_EQ(hall.entries[0].entryMode, 1);
        }
        ASSERT_EQ(host.messages.size(), c.alreadyMessage ? 2u : 1u);
        if (c.alreadyMessage) {
            EXPECT_EQ(host.messages[0].text, "This game is already in Hall of Fame!");
            EXPECT_EQ(host.messages[0].buttons, Host::Buttons::Ok);
            EXPECT_EQ(host.messages[0].icon, Host::Icon::Warning);
        }
        EXPECT_EQ(host.messages.back().text, kNewGame) << "the question comes last";
    }
}

TEST_F(GameOverTest, WithoutAHallOfFameOnlyTheQuestionIsAsked) {
    // Without a hall the end asks only the question, even with a score that would rank.
    form->setHallOfFame(nullptr);
    host.answers = {Host::Answer::No};
    dropIntoLastCell();
    settle();
    EXPECT_TRUE(hall.entries.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kNewGame);
}

TEST_F(GameOverTest, ALineOnTheLastFreeCellKeepsTheGameGoing) {
    fillWithoutLines(99);
    // The 7 dropped into 99 completes 95 to 99, a line of five worth 10 points, and the game does
    // not end.
    put({95, 96, 97, 98}, 7);
    form->nextColours = {7, 7, 7, 0};
    form->lastNext = 2;
    form->drop().dropNextThree();
    settle();
    EXPECT_EQ(form->gameOver, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form->pendingPoints, 10);
}

TEST_F(GameOverTest, TwoDropsSettlingOnAFullBoardAskOnce) {
    host.answers = {Host::Answer::No};
    fillWithoutLines();
    // With two free cells and lastNext 0, each drop fills one, and the second drop leaves the
    // board full.
    put({98, 99}, code::Empty);
    form->lastNext = 0;
    form->nextColours = {7, 7, 7, 0};
    form->drop().dropNextThree();
    // The second drop starts two ticks after the first, so both flashes end on a full board.
    clock.advance(200);
    form->drop().dropNextThree();
    settle();
    // Only one of the two ends asks the question and hands over the result.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(hall.entries.size(), 1u);
}

TEST_F(GameOverTest, ANewGameFromTheQuestionCancelsTheOtherFlashes) {
    bool secondContinued = false;
    fillWithoutLines();
    put({98, 99}, code::Empty);
    form->lastNext = 0;
    form->nextColours = {7, 7, 7, 0};
    form->drop().dropNextThree();
    clock.advance(100); // the second drop's flash ends one tick later
    random.script({0.0});
    // A draw of 0.0 picks the first of the remaining free cells.
    form->drop().dropNextThree([&] { secondContinued = true; });
    ASSERT_EQ(cellsWithCode(code::Empty).size(), 0u) << "the board is full once the second chicken drops";
    // The clock now stands at 700, when the first flash ends; its question is taken as Yes, since
    // no answer is scripted.
    clock.advance(600);
    ASSERT_EQ(host.messages.size(), 1u) << "the first flash saw the full board";
    EXPECT_EQ(host.messages[0].text, kNewGame);
    EXPECT_EQ(form->gameOver, 0) << "Yes started a new game";
    settle();
    // The new game cancelled the second flash, so its continuation never ran.
    EXPECT_FALSE(secondContinued);
    EXPECT_EQ(form->gameOver, 0);
    EXPECT_EQ(cellsWithCode(code::Stone).size(), 5u);
}

// Drops alone, queue after queue, fill the board and end the game; the stones
// stay where they are the whole time.
TEST_F(GameOverTest, DropsAloneFillTheBoardAndEndTheGame) {
    form->setHallOfFame(nullptr);
    host.answers = {Host::Answer::No};
    form->newGame();
    settle();
    // The stone positions are saved so they can be checked after every drop.
    const auto stones = form->stones;
    int drops = 0;
    // The cap of 200 drops ends the loop if the game never ends; the checks after the loop then
    // fail.
    while (form->gameOver == 0 && drops < 200) {
        // What the removal timer does between drops.
        for (int cell = 0; cell < kCells; ++cell) {
            if (form->board[cell] == code::RemovalPending)
                form->board[cell] = code::Empty;
        }
        form->removalTimer->setEnabled(false);
        // The continuation draws the next queue, as play does, so each round drops a fresh queue.
        form->drop().dropNextThree([this] { form->drawNextThree(); });
        settle();
        ++drops;
        for (int i = 0; i < kStones; ++i)
            ASSERT_EQ(form->board[stones[i]], code::Stone);
    }
    EXPECT_EQ(form->gameOver, kTrue);
    EXPECT_TRUE(cellsWithCode(code::Empty).empty());
    // Every cell except the stones holds a chicken, and the queue had shrunk to one entry.
    EXPECT_EQ(form->onBoard, kCells - kStones);
    EXPECT_EQ(form->lastNext, 0);
    ASSERT_EQ(host.messages.size(), 1u);
}

} // namespace
