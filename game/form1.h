// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/picture_catalog.h"
#include "game/form1_controls.h"
#include "game/form1_menus.h"
#include "game/hall_of_fame.h"
#include "game/main_window.h"
#include "game/saved_position.h"
#include "game/shared_hall.h"
#include "game/sounds.h"
#include "game/state.h"
#include "game/window_commands.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

// The main window's core: the whole game state, what the window shows, the
// timers and every procedure of the board game. It includes nothing of
// QtWidgets; Form1View paints it and forwards input to it.
//
// The game's own names, as they are met here:
//   Polje        the board's cells (panels 0..99; 100 carries the walking chicken)
//   NextP        the three panels of the next queue
//   picTegla     the stock pictures of the three powers; Alat their counters
//   picStat, labStat   the statistics panels, one per colour
//   labPlus      the bonus label; labScore the score; labCTime the clean-time countdown
//   lblSuper     the clean-time banner; picNaslov0/1 the title boards
//   cmdRnd       the re-draw button; imgLaze the cheat mark
//   laze         set once a cheat was used in this game
//   Kamen        a stone (CrtajKamenje draws them, IsKamen asks for one)
//   Napuni3      draws the next queue; Prebaci3 drops it onto the board
//   RacunajPut   the path search; Proveri the line check after a landing
//   Trag_*       footprints (gore up, dole down, levo left, desno right)
//   TimerBoja    the reveal of a queue; SuperTimer the clean time
//   board codes, powers and flags: game/cell_codes.h; moveState: game/move_state.h;
//   sound numbers: game/sounds.h; the Options menu's items: option:: in game/form1_controls.h
class Form1 : public GameState, public Form1Controls, public MainWindow {
public:
    explicit Form1(const Services &services);
    ~Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    // Startup: reads the settings, lays out the window and starts the first game.
    void Form_Load();

    // ---- What the secondary windows see (game/form1.cpp) ----
    int16_t shownLanguage() const override { return language; }
    QString windowCaption() const override { return caption; }
    int walkSpeed() const override;
    int danceTime() const override;
    void setTimings(int walk, int dance) override;
    void pauseIdleWatch() override;
    void resumeIdleWatch() override;

    // Mouse buttons of a press on a cell.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // ---- New game, a saved game, stones and the queue (game/new_game.cpp) ----
    void SetNewGame();
    void NewGame();
    // Plays on from a saved game, with three fresh chickens to come.
    void restoreSavedGame(const SavedPosition &saved);
    // Ends everything still waiting on the board in play, before a new game
    // or a loaded one replaces it: the walk, the drops still flashing and what
    // was to follow them, the removal of a line or a blast, automatic play's
    // wait for its move, the busy guards held for them, and a clean time with
    // its countdown, banner and held drop (play/board_replacement.cpp).
    void cancelBoardWork();
    // The one way a board is replaced: the old board's work ends, the game's
    // flags start afresh and every cell takes its code from `cells`, with no
    // power and nothing dancing (play/board_replacement.cpp).
    void replaceBoard(const std::array<int16_t, kCells> &cells);
    void CrtajKamenje();
    bool IsKamen(int cell) const;
    void Napuni3();

    // ---- Path search (game/path_search.cpp; the search itself in game/route.cpp) ----
    void RacunajPut(int16_t FromP, int16_t OrgP);

    // ---- Line check, scoring and statistics (game/line_check.cpp, game/statistics.cpp;
    //      the scan itself in game/line_scan.cpp) ----
    void Proveri();
    void CalcOnBoard();

    // ---- The counters (game/counters.cpp): the only writers of their
    //      captions, which show the score, the stock and the statistics ----
    void showScore();
    void showStock();
    void showStatistics();

    // ---- Commands of the menus and typed words (game/game_commands.cpp) ----
    void setLanguage(int16_t n, const QString &windowCaption, std::span<const ItemCaption> items);
    // Flips a check item of the Options menu; returns whether it is checked now.
    bool toggleOption(int index);
    void setSoundEffects(bool on);
    void showHallOfFame();
    // Stops the walk's timer before the program ends.
    void endPlay();
    // Cheats: each marks the game (`laze`); showCheatMark brings the mark up.
    void giveCheatStock(int16_t stock);
    void addDevelopmentPoints(int32_t points);
    // Empties the cells of one colour, or every cell, stones included, and
    // lets the next three drop.
    void clearChickens(int16_t colour, bool everything);
    void markCheated();
    void showCheatMark();

    // ---- The drop and the end of a game (game/drop.cpp) ----
    // Drops the queue. The flash that follows runs on Timer1's ticks; `then`
    // runs once the drop has settled (and, at the end of a game, after the
    // question), which is where callers draw the next queue. Once the board
    // is replaced, `then` never runs.
    void Prebaci3(std::function<void()> then = {});
    bool flashRunning() const;
    void advanceFlashes();
    // Offers the result of a finished game to the hall of fame: decides whether
    // it may enter and, if so, has the hall of fame take it.
    void OfferHall();
    // The hall of fame that takes results; none means finished games are not offered.
    void setHallOfFame(HallOfFame *hall) { hallOfFame_ = hall; }
    HallOfFame *hallOfFame() const { return hallOfFame_; }
    // What the hall of fame may change of this game: its table, its entry mode and the cheat marks.
    SharedHall &sharedHall() { return sharedHall_; }
    // The commands of the window's menus and typed keywords, whose keyword
    // table and captions the load sets up last; none leaves both alone.
    void setCommands(WindowCommands *commands) { commands_ = commands; }

    // ---- Presses and the walk (play/press.cpp, play/walk.cpp) ----
    void Press(int cell, int button);
    bool walkRunning() const;
    void advanceWalk();
    // True for the cells a running walk has still to show its chicken on,
    // which a drop leaves free.
    bool heldByWalk(int cell) const;

    // ---- Super chickens and clean time (play/super_chickens.cpp, play/clean_time.cpp) ----
    void Rotate(int cell);
    void Remove(int cell);
    bool StartCleanTime();
    void SuperTimer_Timer();
    // The countdown and its banner, starting from the top.
    void showCleanTimeBanner();

    // ---- The main window's timers (game/form1.cpp: Timer1; play/timers.cpp: Timer2, TimerBoja,
    //      the re-draw and the bonus; play/demonstration.cpp: TimerShow, Timer4, RestoreGame;
    //      play/auto_play.cpp: Timer3) ----
    void Timer1_Timer();
    void Timer2_Timer();
    void TimerBoja_Timer();
    void TimerShow_Timer();
    void Timer4_Timer();
    void Timer3_Timer();
    void cmdRnd_Click();
    void labPlus_EffectEnd();
    // The bonus label springs out with `caption`; its effect's end banks the pending points.
    void showBonus(const QString &caption);
    void RestoreGame();
    void startDemonstration();
    // The demonstration's timer on or off, the menu's check left as it is.
    void toggleDemonstration();
    void toggleAutoPlay();

    // ---- Hover (play/hover.cpp) ----
    void Polje_MouseEnter(int cell);
    void Polje_MouseLeave(int cell);
    void TimerBlink_Timer();
    void picTegla_MouseEnter(int index);
    void picTegla_MouseLeave(int index);
    void cmdRnd_MouseEnter();
    void cmdRnd_MouseLeave();

private:
    // ---- Play: the parts of a press, the walk and what waits for it (play/) ----
    void select(int cell);
    void chooseTarget(int cell);
    void dropSelection();
    void startMove();
    void sweepLeftovers(int16_t above, bool clearPictures);
    void leaveCell(int prev, int next);
    bool onRoute(int index) const; // an index of `path` within the walk's route, naming a cell
    void arrive();
    void endMove(uint32_t move);
    void endCleanTime();
    void closeCleanTime();
    void finishAutoPlayTick();
    void drawQueue();
    void stopReveal();
    bool walking_ = false;
    int16_t arrivals_ = 0;          // ticks the walking chicken has stood on its target
    int16_t walkLength_ = 0;        // cells of the route, the target last
    int16_t walkTarget_ = 0;        // where the walk ends, whatever `target` says meanwhile
    int16_t walkKind_ = 0;          // the power it walks with, whatever `movingKind` says meanwhile
    uint32_t moveSerial_ = 0;       // counts the moves started
    uint32_t boardSerial_ = 0;      // counts the boards replaced; a drop's continuation runs only on its own board
    uint32_t autoPlayMove_ = 0;     // the move automatic play waits for; 0 none
    bool superTickRunning_ = false; // held by a SuperTimer tick while it runs

public:
    // The timers, by the names the game gives them.
    std::unique_ptr<Timer> Timer1, Timer2, TimerBoja, TimerBlink, SuperTimer, TimerShow, Timer4, Timer3;
    // Ends the bonus label's caption effect, which banks the pending points.
    std::unique_ptr<Timer> labPlusEffect;

    const Services &services() const { return services_; }

private:
    void createTimers();
    void layOutControls();
    void readSettings();
    void playSound(int16_t number) const; // only when sound effects are on

    const Services &services_;

    // ---- The drop (game/drop.cpp) ----
    // A drop's chickens flash for kFlashTicks ticks of Timer1 before they settle.
    static constexpr int16_t kFlashTicks = 7;
    struct Flash {
        std::array<int16_t, kQueue> cells{}; // the cells this drop filled
        int16_t dropped = 0;
        int16_t ticks = 0;
        uint32_t board = 0; // boardSerial_ when it dropped
        std::function<void()> then;
    };
    bool freeForDrop(int cell) const;
    void finishFlash(Flash &flash);
    void endGameIfFull();
    std::vector<Flash> flashes_;
    bool finishingFlash_ = false; // held while a finished flash runs what follows it
    HallOfFame *hallOfFame_ = nullptr;
    SharedHall sharedHall_{*this};
    WindowCommands *commands_ = nullptr;
};
