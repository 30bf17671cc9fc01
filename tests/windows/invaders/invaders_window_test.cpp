// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "invaders/invaders_fixture.h"
#include "support/game_fixture.h"

#include <memory>

namespace {

// The fixture builds on InvadersFixture and adds helpers that arrange the board directly.
// kShotTick and kFallTick are the tick lengths the tests advance by for the shot and falling
// timers.
class InvadersTest : public InvadersFixture {
protected:
    static constexpr int kShotTick = 60;
    static constexpr int kFallTick = 100;

    // Leaves only the given invaders of the formation.
    void keepOnly(std::initializer_list<int> kept) {
        for (int i = 1; i <= InvadersWindow::kInvaders; ++i)
            invaders->formation[i].visible = std::find(kept.begin(), kept.end(), i) != kept.end();
    }
    // Only the ship's left edge changes, and its top stays on the ship's row.
    void shipTo(int left) { invaders->ship.geometry.moveLeft(left); }
    void stand(int i, int left) {
        // The standing invader is put on the window floor, with its bottom at the client height,
        // and given 3 seconds to stand.
        invaders->standingInvaders[i].moveTo(left, invaders->clientSize().height() -
                                                       invaders->standingInvaders[i].geometry.height());
        invaders->standingInvaders[i].visible = true;
        invaders->standingSeconds[i] = 3;
    }
    const QRect &ship() const { return invaders->ship.geometry; }
    // The ship counts as crashed while it shows the crash picture.
    bool crashed() const { return invaders->ship.picture == pictures::byName("Inv_imgBzz"); }
};

TEST_F(InvadersTest, OpensWithThreeRowsOfSevenAndTheShipAtTheBottom) {
    EXPECT_EQ(invaders->clientSize(), QSize(504, 324));
    EXPECT_EQ(invaders->caption, "  Zandrel Invaders");
    EXPECT_EQ(invaders->levelBar.caption, "  Level 1");
    // Invaders are 36 px squares packed 36 px apart: column 7 starts at 6 × 36 = 216, and the rows
    // start at y 24, 60 and 96.
    EXPECT_EQ(invaders->formation[1].geometry, QRect(0, 24, 36, 36));
    EXPECT_EQ(invaders->formation[7].geometry.topLeft(), QPoint(216, 24));
    EXPECT_EQ(invaders->formation[21].geometry.topLeft(), QPoint(216, 96));
    for (int i = 1; i <= InvadersWindow::kInvaders; ++i) {
        EXPECT_TRUE(invaders->formation[i].visible) << i;
        EXPECT_FALSE(invaders->fallingInvaders[i].visible) << i;
        EXPECT_FALSE(invaders->standingInvaders[i].visible) << i;
    }
    // The 32 px ship sits 2 px above the bottom, at top 290.
    EXPECT_EQ(ship().top(), 324 - 32 - 2);
    EXPECT_FALSE(invaders->shot.visible);
    for (int k = 0; k < InvadersWindow::kLives; ++k)
        EXPECT_TRUE(invaders->lifeIcons[k].visible) << k;
    // The first life icon starts 60 px from the right edge.
    EXPECT_EQ(invaders->lifeIcons[0].geometry.topLeft(), QPoint(504 - 60, 4));
    EXPECT_EQ(invaders->formationTimer->interval(), 230);
    EXPECT_TRUE(invaders->formationTimer->enabled());
    EXPECT_TRUE(invaders->standTimer->enabled());
    EXPECT_FALSE(invaders->shotTimer->enabled() || invaders->fallTimer->enabled() || invaders->crashTimer->enabled());
}

// The mini-game over a loaded main window, whose idle watch would otherwise
// start the demonstration behind it.
class InvadersOverTheBoardTest : public GameFixture {
protected:
    void SetUp() override {
        // The main window is loaded first, and the mini-game is then built on that form.
        load();
        invaders = std::make_unique<InvadersWindow>(*form, services);
        invaders->open();
    }
    void TearDown() override {
        invaders.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<InvadersWindow> invaders;
};

TEST_F(InvadersOverTheBoardTest, TheDemonstrationWatchIsOffWhileTheWindowIsOpen) {
    EXPECT_FALSE(form->idleTimer->enabled());
    // Six minutes of fake time pass with the idle timer off.
    clock.advance(6 * 60 * 1000);
    EXPECT_EQ(form->showMode, 0) << "no demonstration starts behind the mini-game";
    invaders->close();
    // Closing the mini-game turns the watch back on and stops the game's own timers.
    EXPECT_TRUE(form->idleTimer->enabled());
    EXPECT_FALSE(invaders->formationTimer->enabled() || invaders->standTimer->enabled());
}

TEST_F(InvadersTest, SerbianTextsFollowTheMainWindowsLanguage) {
    // The language is switched on the main window before the game is built, so every text comes
    // out in Serbian.
    main.useLanguage(lang::Serbian, translation);
    main.caption = "Mirbeki";
    invaders = std::make_unique<InvadersWindow>(main, services);
    invaders->open();
    EXPECT_EQ(invaders->caption, "  Zavadere");
    EXPECT_EQ(invaders->levelBar.caption, "  Nivo 1");
    // With two lives already lost, this crash is the third, and it brings the game-over message
    // titled with the main window's caption.
    invaders->lostLives = 2;
    invaders->crash();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Kraj igre");
    EXPECT_EQ(host.messages[0].title, "Mirbeki");
}

TEST_F(InvadersTest, TheFormationSweepsRightAndTurnsDownAtTheEdge) {
    // Each step moves the formation 10 px, so invader 1 goes from 0 to 10.
    clock.advance(230);
    EXPECT_EQ(invaders->formation[1].geometry.topLeft(), QPoint(10, 24));
    // The right column reaches left 466 (466 + 36 > 494) on the 25th step.
    clock.advance(23 * 230);
    EXPECT_EQ(invaders->formationDirection, 1);
    EXPECT_EQ(invaders->formation[7].geometry.left(), 456);
    // The 25th step moves column 7 to 466 and, past the edge, turns the formation and drops it 10
    // px to top 34.
    clock.advance(230);
    EXPECT_EQ(invaders->formationDirection, -1);
    EXPECT_EQ(invaders->formation[7].geometry.topLeft(), QPoint(466, 34)) << "the overshoot stays, one step down";
    clock.advance(230);
    // After the turn, steps go left 10 px at a time.
    EXPECT_EQ(invaders->formation[7].geometry.topLeft(), QPoint(456, 34));
}

// Only visible invaders are tested, so a lone column turns at its own edge,
// while the hidden ones keep moving with it.
TEST_F(InvadersTest, AOneColumnFormationTurnsAtItsOwnEdge) {
    keepOnly({4, 11, 18}); // the middle column, left 108
    // Right: 108 + 10k + 36 > 494 first at k = 36.
    clock.advance(35 * 230);
    EXPECT_EQ(invaders->formationDirection, 1);
    clock.advance(230);
    EXPECT_EQ(invaders->formationDirection, -1);
    // After 36 steps column 4 is at 108 + 360 = 468, and the turn drops it to 34.
    EXPECT_EQ(invaders->formation[4].geometry.topLeft(), QPoint(468, 34));
    // Hidden invader 1 went from 0 to 360 with it.
    EXPECT_EQ(invaders->formation[1].geometry.topLeft(), QPoint(360, 34)) << "hidden invaders move along";
    // Left: 468 - 10k < 10 first at k = 46.
    clock.advance(45 * 230);
    EXPECT_EQ(invaders->formationDirection, -1);
    clock.advance(230);
    EXPECT_EQ(invaders->formationDirection, 1);
    // The turn happens at 468 − 460 = 8 and drops the column to 44.
    EXPECT_EQ(invaders->formation[4].geometry.topLeft(), QPoint(8, 44));
}

TEST_F(InvadersTest, OnlyOneShotIsInTheAirAtATime) {
    // The formation is stopped so that only the shot moves.
    invaders->formationTimer->setEnabled(false);
    keepOnly({1}); // out of the shot's way, so that the shot leaves the window and the level goes on
    shipTo(100);
    invaders->mousePressed(0, 0);
    EXPECT_TRUE(invaders->shot.visible);
    // The shot is 5 px wide and centred on the ship (left + 16 − 2). It starts at the ship's top,
    // 290.
    EXPECT_EQ(invaders->shot.geometry, QRect(100 + 16 - 2, 290, 5, 23));
    clock.advance(kShotTick);
    // One shot tick moves it 15 px up.
    EXPECT_EQ(invaders->shot.geometry.top(), 275);

    shipTo(300);
    invaders->mousePressed(0, 0);
    // The second click leaves the shot where it was, though the ship has moved to 300.
    EXPECT_EQ(invaders->shot.geometry.topLeft(), QPoint(114, 275)) << "a click while it flies does nothing";

    ASSERT_TRUE(clock.runUntil([&] { return !invaders->shot.visible; }, 2000));
    EXPECT_FALSE(invaders->shotTimer->enabled());
    invaders->mousePressed(0, 0);
    // The new shot starts at 300 + 14 = 314.
    EXPECT_EQ(invaders->shot.geometry.topLeft(), QPoint(314, 290)) << "the next shot starts from the ship";
}

TEST_F(InvadersTest, AHitInvaderFallsThenStandsForThreeSeconds) {
    invaders->formationTimer->setEnabled(false);
    // Invader 1 is kept so that the formation is not empty and the level does not end on the hit.
    keepOnly({18, 1});
    const QRect target = invaders->formation[18].geometry; // left 108, top 96
    // Left 110 puts the shot at x 124, inside invader 18's span of 108 to 143.
    shipTo(target.left() + 2);
    invaders->mousePressed(0, 0);
    ASSERT_TRUE(clock.runUntil([&] { return !invaders->formation[18].visible; }, 2000));
    EXPECT_FALSE(invaders->shot.visible);
    EXPECT_TRUE(invaders->fallingInvaders[18].visible);
    EXPECT_EQ(invaders->fallingInvaders[18].geometry.topLeft(), target.topLeft());
    EXPECT_TRUE(invaders->fallTimer->enabled());

    shipTo(300); // out of its way
    ASSERT_TRUE(clock.runUntil([&] { return invaders->standingInvaders[18].visible; }, 5000));
    EXPECT_FALSE(invaders->fallingInvaders[18].visible);
    // It stands on the floor at 324 − 32, as a 32 px square.
    EXPECT_EQ(invaders->standingInvaders[18].geometry, QRect(108, 324 - 32, 32, 32));
    EXPECT_EQ(invaders->standingSeconds[18], 3);
    const int64_t landed = clock.now();
    ASSERT_TRUE(clock.runUntil([&] { return !invaders->standingInvaders[18].visible; }, 5000));
    // The stand timer counts seconds, so the invader disappears between 2 and 3 s after landing.
    EXPECT_GT(clock.now() - landed, 2000);
    EXPECT_LE(clock.now() - landed, 3000);
    EXPECT_EQ(invaders->lostLives, 0);
}

TEST_F(InvadersTest, AFallingInvaderHittingTheShipCostsALife) {
    invaders->formationTimer->setEnabled(false);
    keepOnly({18, 1});
    // The ship is left under invader 18, so the falling invader lands on it.
    shipTo(110);
    invaders->mousePressed(0, 0);
    ASSERT_TRUE(clock.runUntil([&] { return invaders->lostLives > 0; }, 5000));
    EXPECT_EQ(invaders->lostLives, 1);
    EXPECT_TRUE(crashed());
    EXPECT_TRUE(invaders->ship.animated);
    EXPECT_FALSE(invaders->fallingInvaders[18].visible);
}

TEST_F(InvadersTest, AnInvaderReachingTheShipAtATurnCostsOneLife) {
    keepOnly({21});
    // A step right to 474 would end at 510, past 494, so the formation turns and drops to 260. Its
    // bottom at 296 then passes the ship's top at 290.
    invaders->formation[21].moveTo(464, 250); // the next step right fails; the step down reaches the ship
    shipTo(470);
    clock.advance(230);
    EXPECT_EQ(invaders->formation[21].geometry.topLeft(), QPoint(474, 260));
    EXPECT_EQ(invaders->lostLives, 1);
    EXPECT_TRUE(crashed());
    EXPECT_TRUE(invaders->crashTimer->enabled());
    EXPECT_FALSE(invaders->lifeIcons[0].visible);
    EXPECT_TRUE(invaders->lifeIcons[1].visible && invaders->lifeIcons[2].visible);
    // One lost life shows no message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InvadersTest, AfterAHitAnInvaderTouchingTheShipOnAFallTickEndsTheGame) {
    // With the fall timer running, a fall tick also checks the formation against the ship.
    invaders->fallTimer->setEnabled(true); // as after any hit
    keepOnly({21, 1});
    invaders->formation[21].moveTo(200, 260);
    shipTo(200);
    clock.advance(kFallTick);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Game Over");
    EXPECT_EQ(host.messages[0].title, main.caption);
    // Touching the ship here ends the game at once, though no life had been lost, and a new game
    // starts at level 1.
    EXPECT_EQ(invaders->lostLives, 0) << "a new game";
    EXPECT_EQ(invaders->currentLevel, 1);
}

TEST_F(InvadersTest, AQuickMoveAcrossAStandingInvaderCrashesTheShip) {
    stand(5, 200);
    shipTo(40);
    // The ship is centred on the mouse, so its left is x − 16. The jump from 40 to 384 passes over
    // the invader at 200 without stopping on it, and still counts as a crash.
    invaders->mouseMoved(400); // from left 40 to left 384: no position on the invader
    EXPECT_EQ(ship().left(), 384);
    EXPECT_EQ(invaders->lostLives, 1);
    EXPECT_TRUE(crashed());
    // A crash clears the standing invader that caused it.
    EXPECT_FALSE(invaders->standingInvaders[5].visible);
}

TEST_F(InvadersTest, MovesThatStayClearOfAStandingInvaderAreSafe) {
    stand(5, 200);
    shipTo(40);
    // From 40 to 164 the ship stays short of the invader. The move to 20 goes away from it.
    invaders->mouseMoved(180); // left 164: 164 - 200 stays outside the invader's width
    invaders->mouseMoved(20);
    shipTo(400);
    invaders->mouseMoved(250); // left 234 from the right
    EXPECT_EQ(invaders->lostLives, 0);
    shipTo(300);
    invaders->mouseMoved(240);
    // From 300 to 224 the ship lands 24 px from the invader's left, inside its 32 px.
    EXPECT_EQ(invaders->lostLives, 1) << "left 224 is within the invader's width";
}

TEST_F(InvadersTest, TheShipIgnoresTheMouseDuringTheCrashPause) {
    // The crash pause begins, and the mouse and clicks are ignored until it ends.
    invaders->crash();
    const int left = ship().left();
    invaders->mouseMoved(10);
    invaders->mousePressed(0, 0);
    EXPECT_EQ(ship().left(), left);
    EXPECT_FALSE(invaders->shot.visible);

    stand(3, 100);
    // After 2000 ms the pause is over: the crash picture and timer are off, and the standing
    // invaders are cleared.
    clock.advance(2000);
    EXPECT_FALSE(crashed());
    EXPECT_FALSE(invaders->ship.animated);
    EXPECT_FALSE(invaders->crashTimer->enabled());
    EXPECT_FALSE(invaders->standingInvaders[3].visible) << "the end of the pause clears the ground";
    invaders->mouseMoved(10);
    EXPECT_EQ(ship().left(), -6) << "the ship is not held inside the window";
}

TEST_F(InvadersTest, TheThirdLifeEndsTheGame) {
    // The game restarts after level 3, at level 4, to show that game over returns it to level 1.
    invaders->startLevelAfter(3); // level 4
    invaders->crash();
    clock.advance(2000);
    invaders->crash();
    EXPECT_EQ(invaders->lostLives, 2);
    EXPECT_FALSE(invaders->lifeIcons[1].visible);
    EXPECT_TRUE(host.messages.empty());
    clock.advance(2000);
    invaders->crash();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Game Over");
    EXPECT_EQ(host.messages[0].buttons, Host::Buttons::Ok);
    EXPECT_EQ(invaders->lostLives, 0);
    EXPECT_EQ(invaders->currentLevel, 1);
    EXPECT_EQ(invaders->levelBar.caption, "  Level 1");
    EXPECT_FALSE(crashed());
    EXPECT_FALSE(invaders->crashTimer->enabled());
    for (int k = 0; k < InvadersWindow::kLives; ++k)
        EXPECT_TRUE(invaders->lifeIcons[k].visible) << k;
}

// Timers go on while the game-over message is open; the game waits for the
// player's answer instead of piling up more crashes and messages.
TEST_F(InvadersTest, NothingMovesWhileTheGameOverMessageIsOpen) {
    // This host advances the fake clock by 3000 ms inside the first message box, so timers fire
    // while the message is open.
    class WaitingHost : public FakeHost {
    public:
        explicit WaitingHost(VirtualClock &clock) : clock_(clock) {}
        Answer messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) override {
            if (calls++ == 0)
                clock_.advance(3000); // the player takes a while to answer
            return FakeHost::messageBox(title, text, buttons, icon);
        }
        int calls = 0;

    private:
        VirtualClock &clock_;
    } waitingHost(clock);
    // The same fakes are wrapped in new services that route message boxes to the waiting host.
    Services waitingServices{settings, clock, random, sound, waitingHost, web, browser, development, translation};
    invaders = std::make_unique<InvadersWindow>(main, waitingServices);
    invaders->open();

    invaders->fallTimer->setEnabled(true);
    keepOnly({21, 1});
    invaders->formation[21].moveTo(464, 260); // turning on the next step, and low enough to reach the ship
    shipTo(400);
    stand(2, 440);
    invaders->lostLives = 2;
    // Left 484 sweeps past the standing invader at 440 and under invader 21, so this is the third
    // crash.
    invaders->mouseMoved(500); // across the standing invader, and under the formation: the third crash
    // A single message is shown, though 3000 ms passed while it was open.
    EXPECT_EQ(waitingHost.calls, 1);
    EXPECT_EQ(invaders->lostLives, 0);
    EXPECT_EQ(invaders->formation[21].geometry.topLeft(), QPoint(216, 96)) << "the new game's formation, not moved";
    EXPECT_TRUE(invaders->formation[21].visible);
    // The game is destroyed here, before waitingHost, which its services refer to, goes out of
    // scope.
    invaders.reset();
}

// A game that ends in the middle of a turn leaves the next game's formation alone.
TEST_F(InvadersTest, AGameEndingAtATurnStartsTheNextFormationInPlace) {
    keepOnly({20, 21});
    invaders->formation[20].moveTo(400, 250);
    // Invader 21 forces a turn on the next step, and the drop to 260 brings both invaders onto the
    // ship at 420.
    invaders->formation[21].moveTo(464, 250);
    shipTo(420);
    invaders->lostLives = 2;
    clock.advance(230);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(invaders->lostLives, 0);
    // Invader 21 is back at its starting place, not turned or dropped by the step that ended the
    // game.
    EXPECT_EQ(invaders->formation[21].geometry.topLeft(), QPoint(216, 96));
}

TEST_F(InvadersTest, ClearingTheFormationStartsTheNextLevelWithTheLivesKept) {
    invaders->formationTimer->setEnabled(false);
    invaders->lostLives = 1;
    keepOnly({18});
    // Left 110 aims the shot at invader 18, the only invader left.
    shipTo(110);
    invaders->mousePressed(0, 0);
    ASSERT_TRUE(clock.runUntil([&] { return invaders->currentLevel == 2; }, 2000));
    EXPECT_EQ(invaders->levelBar.caption, "  Level 2");
    EXPECT_EQ(invaders->lostLives, 1);
    // Level 2 steps every 210 ms, and the lost life carries over.
    EXPECT_EQ(invaders->formationTimer->interval(), 210);
    EXPECT_TRUE(invaders->formationTimer->enabled());
    EXPECT_FALSE(invaders->fallingInvaders[18].visible) << "the new level starts clean";
    EXPECT_TRUE(invaders->formation[18].visible);
}

// Each case pairs a level with its expected formation step in milliseconds.
struct LevelStep {
    int level;
    int step;
};

// Listings and failures show the level and its step, not the struct's bytes.
void PrintTo(const LevelStep &c, std::ostream *out) { *out << "level " << c.level << ": " << c.step << " ms"; }

class FormationStep : public testing::TestWithParam<LevelStep> {};

TEST_P(FormationStep, ShrinksWithTheLevelDownToFiftyMs) {
    // The listed pairs fit 250 − 20 × level, held at 50 ms from level 10 on.
    EXPECT_EQ(InvadersWindow::formationStep(GetParam().level), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Levels, FormationStep,
                         testing::Values(LevelStep{1, 230}, LevelStep{2, 210}, LevelStep{9, 70}, LevelStep{10, 50},
                                         LevelStep{11, 50}, LevelStep{40, 50}),
                         [](const auto &info) { return "level" + std::to_string(info.param.level); });

TEST_F(InvadersTest, LevelTenAndAboveRunWithAFiftyMsStep) {
    for (int16_t from : {8, 9, 10, 25}) {
        // Each call starts the level after from, so the last pass leaves level 26 running.
        invaders->startLevelAfter(from);
        EXPECT_EQ(invaders->currentLevel, from + 1);
        EXPECT_EQ(invaders->formationTimer->interval(), from + 1 >= 10 ? 50 : 70) << "level " << from + 1;
    }
    const QPoint start = invaders->formation[1].geometry.topLeft();
    clock.advance(500);
    // 500 ms at 50 ms per step is 10 steps of 10 px, so the formation moves 100 px right.
    EXPECT_EQ(invaders->formation[1].geometry.topLeft(), start + QPoint(100, 0));
}

} // namespace
