#pragma once

#include "assets/picture_catalog.h"
#include "game/form1_controls.h"
#include "game/hall_of_fame.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <vector>

// The main window's core: the whole game state, what the window shows, the
// timers and every procedure of the board game. It includes nothing of
// QtWidgets; Form1View paints it and forwards input to it.
class Form1 : public GameState, public Form1Controls {
public:
    explicit Form1(const Services &services);
    ~Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    // Startup: reads the settings, lays out the window and starts the first game.
    void Form_Load();

    // Mouse buttons of a press on a cell.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // ---- New game, stones and the queue (game/new_game.cpp) ----
    void SetNewGame();
    void NewGame();
    void CrtajKamenje();
    bool IsKamen(int cell) const;
    void Napuni3();

    // ---- Path search (game/path_search.cpp) ----
    void RacunajPut(int16_t FromP, int16_t OrgP);

    // ---- Line check, scoring and statistics (game/line_check.cpp, game/statistics.cpp) ----
    void Proveri();
    void CalcOnBoard();

    // ---- The drop and the end of a game (game/drop.cpp) ----
    // Drops the queue. The flash that follows runs on Timer1's ticks; `then`
    // runs once the drop has settled (and, at the end of a game, after the
    // question), which is where callers draw the next queue.
    void Prebaci3(std::function<void()> then = {});
    bool flashRunning() const;
    void advanceFlashes();
    void cancelFlashes(); // a command that replaces the board ends the flashes of the old one
    // Offers the result of a finished game to the hall of fame: decides whether
    // it may enter and, if so, has the hall of fame take it.
    void OfferHall();
    // The hall of fame that takes results; none means finished games are not offered.
    void setHallOfFame(HallOfFame *hall) { hallOfFame_ = hall; }

    // ---- Presses and the walk (play/press.cpp, play/walk.cpp) ----
    void Press(int cell, int button);
    bool walkRunning() const;
    void advanceWalk();
    void stopWalk(); // a command that replaces the board ends a running walk

    // ---- Super chickens and clean time (play/super_chickens.cpp, play/clean_time.cpp) ----
    void Rotate(int cell);
    void Remove(int cell);
    bool StartCleanTime();
    void SuperTimer_Timer();

    // ---- The main window's timers (play/timers.cpp) ----
    void Timer1_Timer();
    void Timer2_Timer();
    void TimerBoja_Timer();
    void TimerShow_Timer();
    void Timer4_Timer();
    void Timer3_Timer();
    void cmdRnd_Click();
    void labPlus_EffectEnd();
    void RestoreGame();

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
    void arrive();
    void endMove(uint32_t move);
    // Wraps work that must wait for a drop, so that it is void once the board is replaced.
    std::function<void()> onThisBoard(std::function<void()> work);
    void endCleanTime();
    void finishAutoPlayTick();
    bool walking_ = false;
    int16_t arrivals_ = 0;      // ticks the walking chicken has stood on its target
    uint32_t moveSerial_ = 0;   // counts the moves started
    uint32_t boardSerial_ = 0;  // counts the boards replaced under a running move
    uint32_t autoPlayMove_ = 0; // the move automatic play waits for; 0 none
    bool superTickRunning_ = false;

public:
    // Twips per pixel of the screen, across and down.
    int16_t dxd = 0;
    int16_t dyd = 0;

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
        std::function<void()> then;
    };
    void finishFlash(Flash &flash);
    void endGameIfFull();
    std::vector<Flash> flashes_;
    bool finishingFlash_ = false;
    HallOfFame *hallOfFame_ = nullptr;
};
