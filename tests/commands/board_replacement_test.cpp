// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"

#include <functional>

namespace {

// New game and load replace the board while something may still be running
// on the old one; nothing of it may act on the new board.
class BoardReplacementTest : public CommandsFixture {
protected:
    // One busy state to provoke. start sets it up on the current board, and isRunning confirms it
    // really runs before the replacement. This way a case that starts nothing fails instead of
    // passing vacuously.
    struct Running {
        const char *name;
        std::function<void()> start;
        std::function<bool(const MainWindowCore &)> isRunning;
    };
    struct Replacement {
        const char *name;
        std::function<void()> replace;
    };

    // Writes save slot 1 into the fake settings with entries P0 and P99 so that Load has a game to
    // load. The final check counts two chickens from it plus the next drop of three.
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
         [](const MainWindowCore &f) { return f.walkRunning(); }},
        {"a flash", [this] { form->drop().dropNextThree([this] { form->score += 7777; }); },
         [](const MainWindowCore &f) { return f.flashRunning(); }},
        {"a removal",
         [this] {
             put({60, 61, 62, 63}, 5);
             put({45}, 5);
             move(45, 64);
             ticks(12);
         },
         [](const MainWindowCore &f) { return f.removalTimer->enabled(); }},
        {"a clean time",
         [this] {
             form->score = 510;
             form->cleanTimer().startCleanTime();
         },
         [](const MainWindowCore &f) { return f.cleanTime == kTrue && f.cleanTimeTimer->enabled(); }},
    };
    const Replacement replacements[] = {
        {"New", [this] { commands->gameMenuChosen(game_menu::New); }},
        {"Load", [this] { commands->loadMenuChosen(1); }},
    };
    // Every busy state is tried against every replacement. restart() between runs keeps one case
    // from leaking into the next.
    for (const Running &r : running) {
        for (const Replacement &with : replacements) {
            SCOPED_TRACE(testing::Message() << with.name << " during " << r.name);
            restart();
            storeSmallGame();
            r.start();
            ASSERT_TRUE(r.isRunning(*form));
            with.replace();
            // New asks no question, while Load may ask once.
            EXPECT_TRUE(host.messages.size() <= 1u) << "New asks nothing; Load asks once";
            settle();
            const Board fresh = form->board;
            const int32_t score = form->score;
            // Sounds are cleared only after settling, so any sound heard later can only come from
            // leftover work of the old board.
            sound.played.clear();

            // Twenty seconds of simulated time lets any timer that survived fire many times. The
            // board and score must stay exactly as they settled.
            clock.advance(20'000);
            EXPECT_EQ(form->board, fresh);
            EXPECT_EQ(form->score, score);
            EXPECT_FALSE(form->walkRunning());
            EXPECT_FALSE(form->flashRunning());
            EXPECT_FALSE(form->removalTimer->enabled());
            EXPECT_EQ(form->cleanTime, 0);
            EXPECT_FALSE(form->cleanTimeTimer->enabled());
            EXPECT_FALSE(form->cleanTimeBanner.visible);
            EXPECT_EQ(form->moveState, move_state::Resting);
            EXPECT_TRUE(sound.played.empty());
            // After New, the board holds only the first drop of three. After Load, it holds the
            // two stored chickens plus a drop of three.
            EXPECT_EQ(chickens(), with.name == std::string("New") ? 3 : 2 + 3);
        }
    }
}

// A re-draw still revealing its queue belongs to the old board: the new
// board's first queue offers the button again, at rest.
TEST_F(BoardReplacementTest, TheRedrawButtonComesBackAfterAReplacementDuringItsReveal) {
    const Replacement replacements[] = {
        {"New", [this] { commands->gameMenuChosen(game_menu::New); }},
        {"Load", [this] { commands->loadMenuChosen(1); }},
    };
    for (const Replacement &with : replacements) {
        SCOPED_TRACE(with.name);
        restart();
        storeSmallGame();
        settle();
        ASSERT_TRUE(form->redrawButton.visible);
        form->redrawClicked();
        // 200 ms after the click, the re-drawn queue is still being revealed, which the next
        // assertion checks. The replacement therefore lands mid-reveal.
        clock.advance(200); // the re-drawn queue is arriving
        ASSERT_TRUE(form->revealTimer->enabled());
        with.replace();
        settle();
        // Waits up to 10 s of simulated time for the reveal to finish. The test stops here if it
        // never does.
        ASSERT_TRUE(clock.runUntil([this] { return !form->revealTimer->enabled(); }, 10'000));
        EXPECT_TRUE(form->redrawButton.visible);
        EXPECT_EQ(form->redrawButton.picture, pictures::redrawResting());
        EXPECT_FALSE(form->redrawButton.animated);
    }
}

TEST_F(BoardReplacementTest, NewAsksNothingAndStartsAFreshGame) {
    put({10, 11, 12}, 4);
    form->score = 900;
    form->cheated = 1;
    // New resets the score and the cheated flag at once, before the new board has even settled.
    commands->gameMenuChosen(game_menu::New);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(form->score, 0);
    EXPECT_EQ(form->cheated, 0);
    settle();
    EXPECT_EQ(chickens(), 3);
}

} // namespace
