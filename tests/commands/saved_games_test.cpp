// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/saved_game_form.h"
#include "commands_fixture.h"
#include "platform/qt_settings_store.h"
#include "support/settings_files.h"

#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <limits>
#include <numeric>

namespace {

const QString kOverwrite =
    QStringLiteral("Saving current game will overwrite old saved game.\r\nDo you want to continue?");
const QString kCancel = QStringLiteral("Do you want to cancel current game ?");
const QString kNotSaved = QStringLiteral("Error: Game is not saved!");
// Index 0 uses the bare "Game" section and every other index n uses "Game" followed by n, as the
// first-slot and file tests below check.
constexpr int kSlot3 = 2; // "Game 3", section "Game2"

// Copies the five leading entries of stones, so that two games' stone lists compare in one
// EXPECT_EQ; the trailing -1 that setUpGame stores as a sixth entry is left out.
std::array<int16_t, kStones> stonesOf(const GameState &game) {
    return {game.stones[0], game.stones[1], game.stones[2], game.stones[3], game.stones[4]};
}

// Drives saving and loading through the fixture's menu commands. The fake store records keys in
// settings.values, counts commits and can refuse writes, and the fake host records every message
// box; OnFile swaps the fake store for a real settings file.
class SavedGamesTest : public CommandsFixture {
protected:
    // The load's queue draws colour 0 three times and drops it on the first
    // free cells, one after the other.
    void scriptLoadDrop() { random.script({0, 0, 0, 0, 0, 0, 0, 0, 0}); }
    // A game in the middle of play: chickens, a power given, stones, and the
    // counters and flags a saved game keeps.
    void setUpGame() {
        // drawStones puts these five cells on the board, so the slot writes them as stone cells
        // ("250" for P44 in the text test below).
        form->stones = {44, 93, 6, 30, 69, -1};
        form->drawStones();
        put({0, 1, 12}, 3);
        // Jokers are written as "9" (P50 in the text test).
        put({50, 51}, code::Joker);
        put({98}, 8);
        // Cell 12 gets a Ghost so the round trip can show that powers are dropped: after the load
        // it shows the plain colour 3 picture.
        form->superKind[12] = power::Ghost;
        form->cellPanels[12].show(pictures::resting(power::Ghost));
        form->score = 1234;
        // There are eleven counters, but a slot writes only Sum0 to Sum9; index 9's 3 shows up as
        // Sum9.
        form->placedCount = {5, 4, 3, 2, 1, 6, 7, 8, 9, 3, 0};
        form->placedTotal = 48;
        // Only the first three stocks have slot keys, Alat0 to Alat2.
        form->superStock = {2, 0, 7, 0};
        // Written as Stamp2, and cleanLevel as SuperMode, "86401234" and "2" in the text test.
        form->gameId = 86401234;
        form->cheated = 1;
        form->cleanLevel = 2;
    }
    // A second game over a real settings file, loaded as the program loads
    // it, its first drop settled.
    struct OnFile {
        // The real store is mixed with the fixture's fakes, so only persistence touches disk.
        // Members start in declaration order, and each is built from the one before it: store,
        // services, game, commands.
        OnFile(const QString &file, SavedGamesTest &fakes)
            : store(file), services{store,     fakes.clock,   fakes.random,      fakes.sound,      fakes.host,
                                    fakes.web, fakes.browser, fakes.development, fakes.translation},
              game(services), commands(game) {}
        QtSettingsStore store;
        Services services;
        MainWindowCore game;
        MainCommands commands;
    };
    // Waits at most 10'000 on the fake clock for the opening flash to stop, so the first drop has
    // settled before any board is compared.
    std::unique_ptr<OnFile> startOnFile(const QString &file) {
        auto onFile = std::make_unique<OnFile>(file, *this);
        onFile->game.start();
        onFile->commands.windowLoaded();
        EXPECT_TRUE(clock.runUntil([&game = onFile->game] { return !game.flashRunning(); }, 10'000));
        return onFile;
    }
    // Both pass a zero-based slot index straight to the menu handlers; indexes outside 0..4 do
    // nothing, as the last slot test shows.
    void save(int slot) { commands->saveMenuChosen(slot); }
    void load(int slot) { commands->loadMenuChosen(slot); }
    // Collects one section of the fake store with the "name/" prefix stripped, so "Game2/Score"
    // becomes "Score". Because the slash is part of the prefix, section("Game") does not pick up
    // "Game2/Saved".
    QMap<QString, QString> section(const QString &name) const {
        QMap<QString, QString> keys;
        for (auto it = settings.values.cbegin(); it != settings.values.cend(); ++it) {
            if (it.key().startsWith(name + '/'))
                keys.insert(it.key().mid(name.size() + 1), it.value());
        }
        return keys;
    }
    // Three fresh chickens fell on cells the board left empty; the rest is as before.
    void expectBoardPlusThree(const Board &before) {
        // Every changed cell must have gone from empty to a chicken, and exactly three may change:
        // the load's drop.
        int fresh = 0;
        for (int cell = 0; cell < kCells; ++cell) {
            EXPECT_EQ(form->superKind[cell], power::None) << "powers given are not stored";
            if (before[cell] == form->board[cell])
                continue;
            EXPECT_EQ(before[cell], code::Empty) << cell;
            EXPECT_TRUE(isChicken(form->board[cell])) << cell;
            ++fresh;
        }
        EXPECT_EQ(fresh, 3);
    }
};

// The 124 keys of a slot in the order they are written.
QStringList slotKeys() {
    // Three header keys, 100 cells, Score, ten sums, SumAll, three Alat, five Kamen and SuperMode:
    // 3+100+1+10+1+3+5+1 = 124.
    QStringList keys{"Saved", "Stamp2", "Laze"};
    for (int i = 0; i < 100; ++i)
        keys << QStringLiteral("P%1").arg(i);
    keys << "Score";
    for (int i = 0; i < 10; ++i)
        keys << QStringLiteral("Sum%1").arg(i);
    keys << "SumAll"
         << "Alat0"
         << "Alat1"
         << "Alat2"
         << "Kamen"
         << "Kamen1"
         << "Kamen2"
         << "Kamen3"
         << "Kamen4"
         << "SuperMode";
    return keys;
}

// With the host's default answer, the save writes Saved=1 after one yes/no question with no icon.
// The load then asks whether to cancel the current game before restoring.
TEST_F(SavedGamesTest, SaveThenLoadRestoresTheStoredGameAndDropsThreeFreshChickens) {
    setUpGame();
    const GameState before = *form;
    save(kSlot3);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kOverwrite);
    EXPECT_EQ(host.messages[0].title, " Zandrel Redid");
    EXPECT_EQ(host.messages[0].buttons, Host::Buttons::YesNo);
    EXPECT_EQ(host.messages[0].icon, Host::Icon::None);
    EXPECT_EQ(section("Game2").value("Saved"), "1");

    // The fresh game's own drop is settled first, so only the load's drop separates the board from
    // the saved one.
    form->newGame();
    settle();
    host.messages.clear();
    load(kSlot3);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kCancel);
    EXPECT_EQ(host.messages[0].buttons, Host::Buttons::YesNo);

    expectBoardPlusThree(before.board);
    EXPECT_EQ(form->cellPanels[12].picture, pictures::resting(3)) << "the Ghost is a plain chicken again";
    EXPECT_EQ(form->score, 1234);
    EXPECT_EQ(form->scoreLabel.caption, "1234");
    // Each dropped chicken adds one to its colour's count and no count may fall, so the increases
    // must add up to the three dropped.
    int dropped = 0;
    for (int colour = 0; colour < code::Colours; ++colour) {
        const int more = form->placedCount[colour] - before.placedCount[colour];
        EXPECT_GE(more, 0) << colour;
        dropped += more;
    }
    EXPECT_EQ(dropped, 3);
    // 48 stored plus the three dropped gives 51.
    EXPECT_EQ(form->placedTotal, 48 + 3);
    EXPECT_EQ(form->superStock[0], 2);
    EXPECT_EQ(form->superStock[2], 7);
    EXPECT_EQ(form->stockCounters[2].caption, "7");
    EXPECT_EQ(stonesOf(*form), stonesOf(before));
    EXPECT_EQ(form->gameId, 86401234) << "a result already in the hall of fame stays refused";
    EXPECT_EQ(form->cheated, 1);
    EXPECT_TRUE(form->cheatMark.visible) << "the cheat travels with the game";
    EXPECT_EQ(form->cleanLevel, 2);
    EXPECT_EQ(form->gameOver, 0);
    EXPECT_EQ(form->moveState, move_state::Resting);
}

TEST_F(SavedGamesTest, ASlotHoldsExactlyTheGamesKeysInTheirOrderAsPlainDecimalText) {
    setUpGame();
    // A footprint is written as "103" (P3), and cell 2, left empty, as "-1".
    form->board[3] = code::Footprint;
    // Builds the slot's key/text pairs without touching any store, so both the order and the text
    // can be checked.
    const SettingsValues values = saved_game::values(*form);
    QStringList keys;
    QMap<QString, QString> texts;
    for (const auto &[key, text] : values) {
        keys << key;
        texts.insert(key, text);
    }
    EXPECT_EQ(keys, slotKeys());
    EXPECT_EQ(texts["Stamp2"], "86401234");
    EXPECT_EQ(texts["P0"], "3");
    EXPECT_EQ(texts["P2"], "-1");
    EXPECT_EQ(texts["P3"], "103");
    EXPECT_EQ(texts["P44"], "250");
    EXPECT_EQ(texts["P50"], "9");
    EXPECT_EQ(texts["Sum9"], "3") << "written, never read";
    EXPECT_EQ(texts["Kamen"], "44");
    EXPECT_EQ(texts["Kamen4"], "69");
    EXPECT_EQ(texts["SuperMode"], "2");
}

TEST_F(SavedGamesTest, TheSettingsFileHoldsTheSlotsKeysAndLoadsBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("game.ini");
    const auto onFile = startOnFile(file);
    MainWindowCore &game = onFile->game;
    const Board saved = game.board;

    // Slot index 4 is written to the section "Game4" of the INI file.
    onFile->commands.saveMenuChosen(4);
    {
        QSettings written(file, QSettings::IniFormat);
        written.beginGroup("Game4");
        QStringList expected = slotKeys();
        // Both lists are sorted, so only the set of keys on disk is compared, not the order the
        // INI reader returns them in.
        expected.sort();
        QStringList keys = written.childKeys();
        keys.sort();
        EXPECT_EQ(keys, expected);
        // The first stone's cell holds the stone's "250" on disk as well.
        EXPECT_EQ(written.value("P" + QString::number(game.stones[0])).toString(), "250");
    }

    game.newGame();
    ASSERT_TRUE(clock.runUntil([&game] { return !game.flashRunning(); }, 10'000));
    // After a new game and its settled drop, loading slot 4 must reproduce the saved board except
    // for the three cells of the load's drop.
    onFile->commands.loadMenuChosen(4);
    int changed = 0;
    for (int cell = 0; cell < kCells; ++cell)
        changed += saved[cell] != game.board[cell] ? 1 : 0;
    EXPECT_EQ(changed, 3);
}

// A line the reader cannot make sense of, at the top of a file that is fine
// otherwise, troubles the reading, not the save: the save counts by what
// reached the file, and no later save takes it back.
TEST_F(SavedGamesTest, AGarbledLineAtTheTopOfTheFileNeitherFailsASaveNorUndoesIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("game.ini");
    setUpGame();
    {
        // The earlier store lives in its own scope, so it is destroyed before the file's bytes are
        // rewritten below.
        QtSettingsStore earlier(file);
        ASSERT_TRUE(writeAll(earlier, "Game", saved_game::values(*form)));
        ASSERT_TRUE(writeAll(earlier, "Settings", {{"Timer1", "120"}}));
    }
    // Prepends one unreadable line to a file that is otherwise valid.
    ASSERT_NO_FATAL_FAILURE(settings_files::overwrite(file, "\xff\xfe\x80junk\n" + settings_files::contents(file)));

    const auto onFile = startOnFile(file);
    host.messages.clear();
    onFile->commands.saveMenuChosen(kSlot3);
    // Taken right after each save, so the comparison shows exactly what that save wrote; the score
    // rise of 500 between the saves makes the two slots differ.
    const SettingsValues third = saved_game::values(onFile->game);
    onFile->game.score += 500;
    onFile->commands.saveMenuChosen(3);
    const SettingsValues fourth = saved_game::values(onFile->game);

    QStringList shown;
    for (const auto &message : host.messages)
        shown << message.text;
    // Only the two overwrite questions appear; no "not saved" warning follows either save.
    EXPECT_EQ(shown, QStringList({kOverwrite, kOverwrite})) << "no failure: " << shown.join(" | ").toStdString();
    const auto now = settings_files::onDisk(file);
    // Both sections are read back from disk, so the second save did not undo the first.
    EXPECT_EQ(settings_files::stored(*now, "Game2", third), settings_files::texts(third));
    EXPECT_EQ(settings_files::stored(*now, "Game3", fourth), settings_files::texts(fourth));
}

// Slot 1 is empty in the fake store, so whichever answer is given, board, score and id stay as
// they were and no flash starts.
TEST_F(SavedGamesTest, AnEmptySlotAsksAndEitherAnswerLeavesTheGameAsItWas) {
    setUpGame();
    const GameState before = *form;
    for (Host::Answer answer : {Host::Answer::Yes, Host::Answer::No}) {
        host.messages.clear();
        host.answers = {answer};
        load(1);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, kCancel);
        EXPECT_EQ(form->board, before.board);
        EXPECT_EQ(form->score, before.score);
        EXPECT_EQ(form->gameId, before.gameId);
        EXPECT_FALSE(form->flashRunning());
    }
}

TEST_F(SavedGamesTest, AnsweringNoToTheOverwriteQuestionWritesNothingAndAnEmptySlotIsAskedToo) {
    setUpGame();
    // The fake host hands out this queued answer to the next question.
    host.answers = {Host::Answer::No};
    save(0);
    ASSERT_EQ(host.messages.size(), 1u) << "asked although the slot is empty";
    EXPECT_EQ(host.messages[0].text, kOverwrite);
    // A refused question leaves the store untouched: no keys are written and no commit is made.
    EXPECT_TRUE(settings.values.isEmpty());
    EXPECT_EQ(settings.commits, 0);
}

// Slot 0 writes into "Game" next to keys it does not own, which survive: 124 slot keys plus the
// two seeded ones gives 126.
TEST_F(SavedGamesTest, TheFirstSlotSharesItsSectionWithTheHallOfFameAndLeavesItAlone) {
    settings.values.insert("Game/Name1", "Mara");
    settings.values.insert("Game/Score1", "4711");
    setUpGame();
    save(0);
    const auto game = section("Game");
    EXPECT_EQ(game.value("Name1"), "Mara");
    EXPECT_EQ(game.value("Score1"), "4711");
    EXPECT_EQ(game.size(), 124 + 2);
}

TEST_F(SavedGamesTest, ARefusedWriteLeavesTheSlotExactlyAsItWasAndSaysSo) {
    setUpGame();
    save(kSlot3);
    const auto old = section("Game2");
    form->score = 9999;
    form->board[77] = 2;
    settings.refuseWrites = true;
    host.messages.clear();
    save(kSlot3);
    // The store refuses the write, so the overwrite question is followed by an Ok-only warning.
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, kNotSaved);
    EXPECT_EQ(host.messages[1].buttons, Host::Buttons::Ok);
    EXPECT_EQ(host.messages[1].icon, Host::Icon::Warning);
    EXPECT_EQ(section("Game2"), old);

    // A slot never written stays absent.
    save(3);
    EXPECT_TRUE(section("Game3").isEmpty());
}

// Slot 1 stores no Kamen keys, so the stones fall back to 55, 7, 30, 59 and 96. The stored chicken
// at cell 7 is replaced by the stone.
TEST_F(SavedGamesTest, ASlotWithoutStonesPutsThemOnTheirDefaultCells) {
    settings.values.insert("Game1/Saved", "1");
    settings.values.insert("Game1/P7", "4"); // under a default stone
    load(1);
    EXPECT_EQ(stonesOf(*form), (std::array<int16_t, kStones>{55, 7, 30, 59, 96}));
    for (int cell : {55, 7, 30, 59, 96}) {
        EXPECT_EQ(form->board[cell], code::Stone) << cell;
        EXPECT_EQ(form->cellPanels[cell].picture, pictures::stone()) << cell;
    }
}

TEST_F(SavedGamesTest, GarbageMissingAndOutOfRangeValuesTakeSoundValues) {
    // Each bad value takes a fallback. "soon" gives id -1 and Laze 7 loads as 1. Kamen 555 (off
    // the board) and -7 fall back to 55 and 7, 3.5 rounds to 4, and a missing Kamen4 gives 96.
    // Negative or unreadable sums and stocks load as 0, as do SumAll 9e99 and Alat1 70000. P8 "
    // 105 " still reads despite its blanks.
    const QList<QPair<QString, QString>> stored{
        {"Saved", "1"},   {"Stamp2", "soon"}, {"Laze", "7"},       {"P0", "abc"},    {"P1", "42"},
        {"P2", "70000"},  {"P3", "250"},      {"P4", "-3"},        {"P5", "2"},      {"P6", "103"},
        {"P8", " 105 "},  {"Score", "-10"},   {"Sum0", "-1"},      {"Sum1", "x"},    {"SumAll", "9e99"},
        {"Alat0", "-5"},  {"Alat1", "70000"}, {"Alat2", "12"},     {"Kamen", "555"}, {"Kamen1", "-7"},
        {"Kamen2", "33"}, {"Kamen3", "3.5"},  {"SuperMode", "-4"},
    };
    for (const auto &[key, text] : stored)
        settings.values.insert("Game3/" + key, text);
    scriptLoadDrop();
    load(3);

    EXPECT_EQ(form->gameId, -1);
    EXPECT_EQ(form->cheated, 1);
    EXPECT_EQ(form->stones[0], 55) << "off the board";
    EXPECT_EQ(form->stones[1], 7) << "negative";
    EXPECT_EQ(form->stones[2], 33);
    EXPECT_EQ(form->stones[3], 4) << "a fraction rounds as stored numbers always did";
    EXPECT_EQ(form->stones[4], 96) << "missing";
    // P4 held -3, but Kamen3 puts a stone on cell 4.
    EXPECT_EQ(form->board[4], code::Stone);
    // The cells that were not garbage kept their codes; three chickens of
    // colour 0 fell on the first cells the slot left empty.
    EXPECT_EQ((std::array<int16_t, 3>{form->board[0], form->board[1], form->board[2]}),
              (std::array<int16_t, 3>{0, 0, 0}));
    // P3 held the stone's code, but no Kamen value names cell 3, so no stone stands there.
    EXPECT_EQ(form->board[3], code::Empty) << "no stone stands there";
    EXPECT_TRUE(form->cellPanels[3].picture.isNull());
    EXPECT_EQ(form->board[5], 2);
    EXPECT_EQ(form->board[6], code::Footprint);
    EXPECT_EQ(form->board[8], code::RemovalPending);
    EXPECT_EQ(form->score, 0);
    EXPECT_EQ(form->placedCount[0], 3) << "none stored, three dropped";
    EXPECT_EQ(form->placedCount[1], 0);
    EXPECT_EQ(form->placedTotal, 3);
    EXPECT_EQ(form->superStock[0], 0);
    EXPECT_EQ(form->superStock[1], 0);
    EXPECT_EQ(form->superStock[2], 12);
    EXPECT_EQ(form->cleanLevel, 0);
    EXPECT_FALSE(form->cleanTime) << "a negative level must not start a clean time";

    // The board is consistent: a stone exactly where the list puts one, the
    // counts those of the board.
    int stonesOnBoard = 0, chickensOnBoard = 0;
    // A stone may stand only on a listed stone cell, and every other cell must hold a known code.
    for (int cell = 0; cell < kCells; ++cell) {
        stonesOnBoard += form->board[cell] == code::Stone ? 1 : 0;
        chickensOnBoard += isChicken(form->board[cell]) ? 1 : 0;
        const int16_t c = form->board[cell];
        EXPECT_TRUE(c == code::Empty || isChicken(c) || c == code::SearchMark || c == code::Footprint ||
                    c == code::RemovalPending || (c == code::Stone && form->isStone(cell)))
            << cell << " holds " << c;
    }
    EXPECT_EQ(stonesOnBoard, 5);
    EXPECT_EQ(form->onBoard, chickensOnBoard);
    // One stored chicken on cell 5 plus the three dropped.
    EXPECT_EQ(chickensOnBoard, 1 + 3);
}

// A search mark goes with the load's own drop, which sweeps them all.
TEST_F(SavedGamesTest, AFootprintOrRemovalMarkLoadsWithoutAPictureAndRestoreGameEmptiesIt) {
    for (int16_t mark : {code::Footprint, code::RemovalPending}) {
        SCOPED_TRACE(mark);
        // Each mark starts from a fresh game and an empty store, using slot 0's "Game" section.
        restart();
        settings.values.clear();
        settings.values.insert("Game/Saved", "1");
        settings.values.insert("Game/P33", QString::number(mark));
        settings.values.insert("Game/P34", "5");
        scriptLoadDrop();
        load(0);
        EXPECT_EQ(form->cellPanels[34].picture, pictures::resting(5));
        EXPECT_EQ(form->board[33], mark);
        EXPECT_TRUE(form->cellPanels[33].picture.isNull());
        // Ending the demonstration restores the game, and that empties the marked cell.
        form->demonstration().endDemonstration();
        EXPECT_EQ(form->board[33], code::Empty);
    }
}

TEST_F(SavedGamesTest, SerbianQuestionsAndErrorFollowTheLanguage) {
    commands->setLanguage(lang::Serbian);
    // Writes are refused, so the save gives a question and an error, and the load of the empty
    // slot 0 adds its own question: three messages in all.
    settings.refuseWrites = true;
    save(0);
    load(0);
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0].text,
              "Snimanje tekuce igre ce prepisati ranije snimljenu igru.\r\nDa li zelite da nastavite?");
    // The title follows the language too.
    EXPECT_EQ(host.messages[0].title, " M i r b e k i");
    EXPECT_EQ(host.messages[1].text, "Greska: Igra nije snimljena!");
    EXPECT_EQ(host.messages[2].text, "Da li zelite da prekinete tekucu igru ?");
}

TEST_F(SavedGamesTest, IndexesOutsideTheFiveSlotsDoNothing) {
    setUpGame();
    // -1, 5 and 12 lie outside slots 0 to 4, so nothing is asked and nothing is stored.
    for (int index : {-1, 5, 12}) {
        save(index);
        load(index);
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(settings.values.isEmpty());
}

// Values a hand-edited slot may hold at the very top of their width: the load
// takes them, and the game goes on from there without wrapping.
TEST_F(SavedGamesTest, CountersLoadedAtTheTopOfTheirWidthStayThereAsTheGameGoesOn) {
    static constexpr int32_t most32 = std::numeric_limits<int32_t>::max();
    static constexpr int16_t most16 = std::numeric_limits<int16_t>::max();
    struct Case {
        const char *what;
        QList<QPair<QString, QString>> stored;
        std::function<void()> play; // after the load and its drop
        std::function<void()> expect;
    };
    // A line of five of colour 5 through cell 44, checked as a landing would be.
    auto line = [this](int row) {
        // With kColumns being 10, row 4 covers cells 40 to 44 and row 6 covers 60 to 64.
        const int first = row * kColumns;
        put({first, first + 1, first + 2, first + 3, first + 4}, 5);
        form->movingKind = power::None;
        // The line is checked as though a plain chicken had just landed on its last cell.
        form->target = static_cast<int16_t>(first + 4);
        form->checkLines(form->walkRunning());
    };
    const Case cases[] = {
        {"a score near the top, then a line whose points are banked",
         {{"Score", "2147483640"}},
         [&] {
             line(4);
             // 2147483640 is 7 below the int32 maximum, so any more than 7 points would wrap
             // without the cap.
             ASSERT_GT(form->pendingPoints, 7);
             ticks(13); // the bonus label's effect ends
         },
         [this] {
             EXPECT_EQ(form->score, most32);
             EXPECT_EQ(form->scoreLabel.caption, QString::number(most32));
         }},
        {"a score near the top, then two lines in a row, the second check banking the first",
         {{"Score", "2147483640"}},
         [&] {
             line(4);
             line(6);
         },
         [this] { EXPECT_EQ(form->score, most32); }},
        {"every chicken ever placed counted at the top, then a drop",
         {{"SumAll", "2147483647"}, {"Sum0", "32767"}},
         [] {},
         [this] {
             EXPECT_EQ(form->placedTotal, most32);
             EXPECT_EQ(form->placedCount[0], most16) << "the load's drop was of colour 0";
         }},
        {"a full Pilot stock, then a Pilot earned by the 55th chicken placed",
         {{"Alat0", "32767"}, {"SumAll", "54"}},
         [] {},
         [this] {
             EXPECT_EQ(form->superStock[0], most16);
             EXPECT_EQ(form->stockCounters[0].caption, QString::number(most16));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        settings.values.clear();
        settings.values.insert("Game3/Saved", "1");
        for (const auto &[key, text] : c.stored)
            settings.values.insert("Game3/" + key, text);
        scriptLoadDrop();
        load(3);
        // A failed ASSERT inside play ends the case before expect runs.
        ASSERT_NO_FATAL_FAILURE(c.play());
        c.expect();
    }
}

TEST_F(SavedGamesTest, AStockBelowZeroOffersNoPower) {
    // Right-clicking the chicken on cell 44 asks for a power; stocks at -1 and -32768 must count
    // as none to give.
    put({44}, 2);
    form->superStock = {-1, -32768, 0, 0};
    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::None);
    EXPECT_EQ(form->moveState, move_state::Resting);
    // Once the Ghost stock is 1, the Pilot at -1 is passed over and the Ghost is given.
    form->superStock = {-1, 1, 0, 0};
    form->presses().press(44, MainWindowCore::kRightButton);
    EXPECT_EQ(form->superKind[44], power::Ghost) << "the Pilot is skipped";
}

} // namespace
