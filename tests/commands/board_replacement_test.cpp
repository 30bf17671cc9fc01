// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"

#include <functional>

namespace {

// New game and load replace the board while something may still be running
// on the old one; nothing of it may act on the new board.
class BoardReplacementTest : public CommandsFixture {
protected:
    struct Running {
        const char *name;
        std::function<void()> start;
        std::function<bool(const Form1 &)> isRunning;
    };
    struct Replacement {
        const char *name;
        std::function<void()> replace;
    };

    void storeSmallGame() {
        settings.values.insert("Game1/Saved", "1");
        settings.values.insert("Game1/P0", "1");
        settings.values.insert("Game1/P99", "2");
    }
};

TEST_F(BoardReplacementTest, NothingOfTheOldBoardRunsOnTheNewOne) {
    const Running running[] = {
        {"a walk",
         [this] {
             put({40}, 3);
             move(40, 48);
             ticks(2);
         },
         [](const Form1 &f) { return f.walkRunning(); }},
        {"a flash", [this] { form->drop().Prebaci3([this] { form->Score += 7777; }); },
         [](const Form1 &f) { return f.flashRunning(); }},
        {"a removal",
         [this] {
             put({60, 61, 62, 63}, 5);
             put({45}, 5);
             move(45, 64);
             ticks(12);
         },
         [](const Form1 &f) { return f.Timer2->enabled(); }},
        {"a clean time",
         [this] {
             form->Score = 510;
             form->cleanTimer().StartCleanTime();
         },
         [](const Form1 &f) { return f.cleanTime == kTrue && f.SuperTimer->enabled(); }},
    };
    const Replacement replacements[] = {
        {"New", [this] { commands->mnuGame_Click(game_menu::New); }},
        {"Load", [this] { commands->mnuLoadGame_Click(1); }},
    };
    for (const Running &r : running) {
        for (const Replacement &with : replacements) {
            SCOPED_TRACE(testing::Message() << with.name << " during " << r.name);
            restart();
            storeSmallGame();
            r.start();
            ASSERT_TRUE(r.isRunning(*form));
            with.replace();
            EXPECT_TRUE(host.messages.size() <= 1u) << "New asks nothing; Load asks once";
            settle();
            const Board fresh = form->board;
            const int32_t score = form->Score;
            sound.played.clear();

            clock.advance(20'000);
            EXPECT_EQ(form->board, fresh);
            EXPECT_EQ(form->Score, score);
            EXPECT_FALSE(form->walkRunning());
            EXPECT_FALSE(form->flashRunning());
            EXPECT_FALSE(form->Timer2->enabled());
            EXPECT_EQ(form->cleanTime, 0);
            EXPECT_FALSE(form->SuperTimer->enabled());
            EXPECT_FALSE(form->lblSuper.visible);
            EXPECT_EQ(form->moveState, move_state::Resting);
            EXPECT_TRUE(sound.played.empty());
            EXPECT_EQ(chickens(), with.name == std::string("New") ? 3 : 2 + 3);
        }
    }
}

// A re-draw still revealing its queue belongs to the old board: the new
// board's first queue offers the button again, at rest.
TEST_F(BoardReplacementTest, TheRedrawButtonComesBackAfterAReplacementDuringItsReveal) {
    const Replacement replacements[] = {
        {"New", [this] { commands->mnuGame_Click(game_menu::New); }},
        {"Load", [this] { commands->mnuLoadGame_Click(1); }},
    };
    for (const Replacement &with : replacements) {
        SCOPED_TRACE(with.name);
        restart();
        storeSmallGame();
        settle();
        ASSERT_TRUE(form->cmdRnd.visible);
        form->cmdRnd_Click();
        clock.advance(200); // the re-drawn queue is arriving
        ASSERT_TRUE(form->TimerBoja->enabled());
        with.replace();
        settle();
        ASSERT_TRUE(clock.runUntil([this] { return !form->TimerBoja->enabled(); }, 10'000));
        EXPECT_TRUE(form->cmdRnd.visible);
        EXPECT_EQ(form->cmdRnd.picture, pictures::cmdRndOrg());
        EXPECT_FALSE(form->cmdRnd.animated);
    }
}

TEST_F(BoardReplacementTest, NewAsksNothingAndStartsAFreshGame) {
    put({10, 11, 12}, 4);
    form->Score = 900;
    form->laze = 1;
    commands->mnuGame_Click(game_menu::New);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form->Score, 0);
    EXPECT_EQ(form->laze, 0);
    settle();
    EXPECT_EQ(chickens(), 3);
}

} // namespace
