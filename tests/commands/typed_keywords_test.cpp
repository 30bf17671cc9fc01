// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keyword_buffer.h"
#include "commands/keywords.h"
#include "commands_fixture.h"

namespace {

class TypedKeywordsTest : public CommandsFixture {
protected:
    // Two chickens of every colour and the Joker, on cells away from the stones.
    void fillColours() {
        // With codes 0 through 9, this fills cells 0 to 19.
        for (int16_t c = 0; c <= code::Joker; ++c)
            put({c * 2, c * 2 + 1}, c);
    }
    int count(int16_t code) const { return static_cast<int>(cellsWithCode(code).size()); }
};

TEST(KeywordBufferTest, KeepsTheLast15CharactersUpperCased) {
    KeywordBuffer buffer;
    buffer.load({"AB"});
    for (QChar c : QStringLiteral("xyz0123456789qwertz"))
        buffer.type(c);
    // Nineteen keys are typed, so the first four, "xyz0", fall out of the 15 kept.
    EXPECT_EQ(buffer.typedKeys(), "123456789QWERTZ");
}

// type returns the 1-based table position of a word held in the buffer, or 0 if none is held.
TEST(KeywordBufferTest, TheFirstWordOfTheTableWinsWhereverItStands) {
    KeywordBuffer buffer;
    buffer.load({"LATE", "EARLY"});
    for (QChar c : QStringLiteral("earl"))
        EXPECT_EQ(buffer.type(c), 0);
    // 'y' completes EARLY, the second word.
    EXPECT_EQ(buffer.type('y'), 2);
    for (QChar c : QStringLiteral("lat"))
        EXPECT_EQ(buffer.type(c), 2) << "still in the buffer, found again";
    // Once 'e' completes LATE, both words are in the buffer and the earlier entry, 1, wins.
    EXPECT_EQ(buffer.type('e'), 1) << "both held: the earlier in the table";
}

TEST(KeywordBufferTest, TheTableHoldsItsWordsInTheirOrder) {
    const QStringList table = keyword::table();
    ASSERT_EQ(table.size(), keyword::Count);
    // Table positions are 1-based, so each keyword constant is one past its index.
    EXPECT_EQ(table[keyword::Clear8 - 1], "CLEAR8");
    EXPECT_LT(table.indexOf("CLEAR8"), table.indexOf("CLEAR1"));
    EXPECT_EQ(table.mid(keyword::Clear1 - 1, 7),
              (QStringList{"CLEAR1", "CLEAR2", "CLEAR3", "CLEAR4", "CLEAR5", "CLEAR6", "CLEAR7"}));
    EXPECT_EQ(table[keyword::English - 1], "ENGLISH");
    EXPECT_EQ(table[keyword::Serbian - 1], "SRPSKI");
    for (const QString &word : table) {
        EXPECT_GE(word.size(), 2);
        EXPECT_LE(word.size(), 10);
    }
}

TEST_F(TypedKeywordsTest, EachClearWordRemovesItsColourAndLetsTheQueueDrop) {
    struct Case {
        const char *word;
        int16_t colour;
    };
    const Case cases[] = {{"CLEAR1", 0}, {"CLEAR2", 1}, {"clear3", 2}, {"CLEAR4", 3},
                          {"CLEAR5", 4}, {"CLEAR6", 5}, {"CLEAR7", 6}, {"CLEAR8", 7}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        restart();
        fillColours();
        form->superKind[c.colour * 2] = power::Pilot;
        // The queue that drops holds the ninth colour, which no word clears, and
        // falls on the last free cells.
        form->nextColours = {8, 8, 8, 0};
        random.script({0.99, 0.99, 0.99});
        type(c.word);
        EXPECT_EQ(count(c.colour), 0);
        EXPECT_EQ(form->superKind[c.colour * 2], power::None);
        EXPECT_TRUE(form->cellPanels[c.colour * 2 + 1].picture.isNull());
        // Twenty placed, two cleared and three dropped gives 21.
        EXPECT_EQ(chickens(), 2 * 10 - 2 + 3) << "the others stay, three drop";
        EXPECT_EQ(form->cheated, 1);
        EXPECT_TRUE(form->cheatMark.visible);
        // The buffer is emptied once a word has acted.
        EXPECT_TRUE(commands->keywords().typedKeys().isEmpty());
    }
}

TEST_F(TypedKeywordsTest, KeysBeforeAWordDoNotMatterAndItActsOnItsLastKey) {
    fillColours();
    form->nextColours = {9, 9, 9, 0};
    // "XYZCLEAR" completes no word; the following "5" finishes CLEAR5 and clears colour 4.
    type("XYZCLEAR");
    EXPECT_EQ(count(4), 2);
    type("5");
    EXPECT_EQ(count(4), 0);
    EXPECT_EQ(count(8), 2) << "no word reaches the ninth colour";
}

TEST_F(TypedKeywordsTest, ClearAllEmptiesEveryCellStonesIncludedButKeepsTheStonesList) {
    form->stones = {44, 93, 25, 30, 69, -1};
    form->drawStones();
    fillColours();
    const auto stones = form->stones;
    type("CLEARALL");
    // Stones go too, so only the three dropped chickens remain.
    EXPECT_EQ(chickens(), 3) << "only the drop";
    EXPECT_EQ(count(code::Stone), 0);
    EXPECT_NE(form->cellPanels[44].picture, pictures::stone());
    // The stone list itself is kept as it was.
    EXPECT_EQ(form->stones, stones);
    EXPECT_EQ(form->cheated, 1);
}

TEST_F(TypedKeywordsTest, SuperChickFillsTheStockAndMarksTheGame) {
    // Lower case works too; every one of the power::Kinds stocks is set to 999.
    type("superchick");
    for (int k = 0; k < power::Kinds; ++k) {
        EXPECT_EQ(form->superStock[k], 999);
        EXPECT_EQ(form->stockCounters[k].caption, "999");
    }
    EXPECT_EQ(form->cheated, 1);
    EXPECT_TRUE(form->cheatMark.visible);
    EXPECT_FALSE(form->flashRunning()) << "nothing drops";
}

TEST_F(TypedKeywordsTest, PileAndChickenOpenTheGreetingWindow) {
    type("PILE");
    type("CHICKEN");
    EXPECT_EQ(host.windows, (std::vector<Host::Window>{Host::Window::Greeting, Host::Window::Greeting}));
    // These two words open the window without marking the game.
    EXPECT_EQ(form->cheated, 0);
    EXPECT_FALSE(form->cheatMark.visible);
}

TEST_F(TypedKeywordsTest, OutsideDevelopmentModeADevelopmentWordDoesNothingAndHidesALaterWord) {
    commands->setLanguage(lang::Serbian);
    // DRUM matches first, does nothing outside development mode and is not cleared, so ENGLISH
    // behind it goes unnoticed.
    type("DRUMENGLISH");
    EXPECT_FALSE(form->autoPlayTimer->enabled());
    EXPECT_EQ(form->language, lang::Serbian) << "DRUM comes first in the table";
    EXPECT_EQ(commands->keywords().typedKeys(), "DRUMENGLISH");
    // The word is found as soon as DRUM moves out of the last 15 characters.
    type("ENGL");
    EXPECT_EQ(commands->keywords().typedKeys(), "DRUMENGLISHENGL");
    EXPECT_EQ(form->language, lang::Serbian);
    // The buffer drops 'D' and holds "RUMENGLISHENGLI", where ENGLISH is now the only word.
    type("I");
    EXPECT_EQ(form->language, lang::English);
    EXPECT_TRUE(commands->keywords().typedKeys().isEmpty());
}

class DevelopmentKeywordsTest : public TypedKeywordsTest {
protected:
    void SetUp() override {
        TypedKeywordsTest::SetUp();
        // Development mode is switched on after the base setup.
        development.on = true;
    }
};

TEST_F(DevelopmentKeywordsTest, DrumAndGalaSwitchAutomaticPlayAndTheDemonstration) {
    type("DRUM");
    EXPECT_TRUE(form->autoPlayTimer->enabled());
    // A second DRUM, in lower case, switches automatic play off again.
    type("drum");
    EXPECT_FALSE(form->autoPlayTimer->enabled());

    type("GALA");
    EXPECT_TRUE(form->demonstrationTimer->enabled());
    EXPECT_EQ(form->showMode, kTrue);
    type("GALA");
    EXPECT_FALSE(form->demonstrationTimer->enabled());
    EXPECT_EQ(form->showMode, kTrue) << "set also when the switch turned it off";
    EXPECT_FALSE(form->optionsMenu[option::Show].checked) << "the menu's mark is not touched";
    EXPECT_EQ(form->cheated, 0);
}

TEST_F(DevelopmentKeywordsTest, PointsCountdownAndFlourishWithoutTheCheatMark) {
    form->score = 120;
    form->pendingPoints = 30;
    // Adds 500 to the score: 120 becomes 620, and the 30 pending points are neither banked nor
    // lost.
    type("500");
    EXPECT_EQ(form->score, 620);
    EXPECT_EQ(form->scoreLabel.caption, "620");

    // CT starts the countdown and its opening banner without a clean time and without sound.
    type("CT");
    EXPECT_TRUE(form->cleanTimeTimer->enabled());
    EXPECT_EQ(form->cleanTicks, 0);
    EXPECT_EQ(form->cleanTime, 0) << "the countdown runs without a clean time";
    EXPECT_TRUE(form->cleanTimeBanner.visible);
    EXPECT_TRUE(form->cleanTimeBanner.animated);
    EXPECT_EQ(form->cleanTimeBanner.picture, pictures::bannerOpening());
    EXPECT_TRUE(sound.played.empty());

    // PT shows the "+10" flourish without touching the pending points.
    type("PT");
    EXPECT_EQ(form->bonusLabel.caption, "+10");
    EXPECT_EQ(form->bonusLabel.captionEffect, caption_effect::SpringOut);
    EXPECT_EQ(form->pendingPoints, 30);
    EXPECT_EQ(form->cheated, 0);
    EXPECT_FALSE(form->cheatMark.visible);
}

TEST_F(DevelopmentKeywordsTest, RankWordsGoThroughTheHallOfFameAndMarkTheGame) {
    type("RANKQ3");
    EXPECT_EQ(form->cheated, 1);
    EXPECT_TRUE(form->cheatMark.visible);
    type("RANKQ1RANKQ5");
    // RANKQ3 and RANKQ1 raise the score to those ranks, and RANKQ5 fills the test hall.
    EXPECT_EQ(hall.calls, (QStringList{"RaiseScoreToRank 3", "RaiseScoreToRank 1", "FillTestHall"}));
}

TEST_F(DevelopmentKeywordsTest, BlinkerRepaintsTheWindow) {
    int repaints = 0;
    // The command object's repaint hook is replaced by a counter.
    commands->repaint = [&repaints] { ++repaints; };
    type("BLINKER");
    EXPECT_EQ(repaints, 1);
    EXPECT_TRUE(commands->keywords().typedKeys().isEmpty());
}

TEST_F(DevelopmentKeywordsTest, KeysThatMatchNothingChangeNothing) {
    put({10, 11}, 2);
    const GameState before = *form;
    // "QWXZ" completes no word, so nothing changes and the keys stay in the buffer.
    type("QWXZ");
    EXPECT_EQ(form->board, before.board);
    EXPECT_EQ(form->score, before.score);
    EXPECT_FALSE(form->autoPlayTimer->enabled());
    EXPECT_FALSE(form->demonstrationTimer->enabled());
    EXPECT_TRUE(host.windows.empty());
    EXPECT_EQ(commands->keywords().typedKeys(), "QWXZ");
}

} // namespace
