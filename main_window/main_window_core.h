// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_of_fame.h"
#include "game/main_window.h"
#include "game/main_window_menus.h"
#include "game/playfield.h"
#include "game/saved_position.h"
#include "game/shared_hall.h"
#include "platform/picture_theme.h"
#include "play/auto_play.h"
#include "play/clean_time.h"
#include "play/demonstration.h"
#include "play/drop.h"
#include "play/hover.h"
#include "play/landing.h"
#include "play/press.h"
#include "play/walk.h"

#include <span>

// The main window's core: the playfield (the whole game state, what the
// window shows, the timers) and the play over it, whose parts it owns and
// ties together. It includes nothing of QtWidgets; MainWindowView paints it and
// forwards input to it.
class MainWindowCore : public Playfield, public MainWindow {
public:
    explicit MainWindowCore(const Services &services);
    ~MainWindowCore();

    // Startup: reads the settings, lays out the window and starts the first game.
    void start();

    // ---- What the secondary windows see (main_window/main_window_timings.cpp) ----
    int16_t shownLanguage() const override { return language; }
    QString windowCaption() const override { return caption; }
    int walkSpeed() const override;
    int danceTime() const override;
    void setTimings(int walk, int dance) override;
    void pauseIdleWatch() override;
    void resumeIdleWatch() override;

    // ---- The parts of play, each over the playfield (play/) ----
    Presses &presses() { return presses_; }
    Hover &hover() { return hover_; }
    Drop &drop() { return drop_; }
    CleanTime &cleanTimer() { return cleanTime_; }
    Demonstration &demonstration() { return demonstration_; }
    AutoPlay &autoPlay() { return autoPlay_; }
    Landing &landing() { return landing_; }
    bool walkRunning() const { return walk_.walking(); }
    bool flashRunning() const { return drop_.flashing(); }

    // ---- New game and a saved game (main_window/new_game.cpp) ----
    void resetForNewGame();
    void newGame();
    // Plays on from a saved game, with three fresh chickens to come.
    void restoreSavedGame(const SavedPosition &saved);
    // Ends everything still waiting on the board in play, before a new game
    // or a loaded one replaces it: the walk, the drops still flashing and what
    // was to follow them, the removal of a line or a blast, automatic play's
    // wait for its move, the busy guards held for them, and a clean time with
    // its countdown, banner and held drop (main_window/board_replacement.cpp).
    void cancelBoardWork();
    // The one way a board is replaced: the old board's work ends, the game's
    // flags start afresh and every cell takes its code from `cells`, with no
    // power and nothing dancing (main_window/board_replacement.cpp).
    void replaceBoard(const std::array<int16_t, kCells> &cells);

    // ---- Commands of the menus and typed words (main_window/game_commands.cpp) ----
    // `language` := n, and every text from now on reads in it (English for a
    // number that names no language).
    void useLanguage(int16_t n);
    // The same, and the window's title board, caption and menu captions for
    // it; an unknown language changes none of them.
    void setLanguage(int16_t n, const QString &windowCaption, std::span<const ItemCaption> items);
    // Every picture in another look, at once; the look shown is checked in Options > Theme.
    void showTheme(picture_theme::Theme theme);
    // Flips a check item of the Options menu; returns whether it is checked now.
    bool toggleOption(int index);
    void setSoundEffects(bool on);
    void showHallOfFame();
    // Stops the walk's timer before the program ends.
    void endPlay();
    // Cheats: each marks the game (`cheated`); showCheatMark brings the mark up.
    void giveCheatStock(int16_t stock);
    void addDevelopmentPoints(int32_t points);
    // Empties the cells of one colour, or every cell, stones included, and
    // lets the next three drop.
    void clearChickens(int16_t colour, bool everything);
    void markCheated();
    void showCheatMark();

    // The hall of fame that takes results; none means finished games are not offered.
    void setHallOfFame(HallOfFame *hall);
    HallOfFame *hallOfFame() const { return drop_.resultsGoTo(); }
    // What the hall of fame may change of this game: its table, its entry mode and the cheat marks.
    SharedHall &sharedHall() { return sharedHall_; }

private:
    // walkTimer paces the walk and the flashes of the drops (main_window/main_window_wiring.cpp).
    void walkTick();
    void handTimers();
    void layOutControls();
    void readSettings();

    // Built in this order: each part knows only the parts above it, and
    // hears of later ones through the hooks the constructor gives it.
    Walk walk_;
    CleanTime cleanTime_;
    Drop drop_;
    Landing landing_;
    Demonstration demonstration_;
    Presses presses_;
    AutoPlay autoPlay_;
    Hover hover_;
    SharedHall sharedHall_{*this};
};
