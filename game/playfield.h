// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assets/picture_catalog.h"
#include "game/main_window_panels.h"
#include "game/sounds.h"
#include "game/state.h"
#include "platform/clock.h"
#include "platform/services.h"

#include <memory>

// What every procedure of play works on: the game's state, the panels that
// show it, the main window's timers and the services. The procedures here
// are the ones without a state of their own: the counters, the stones, the
// path search, the line check, the bonus and the next queue. Those with
// their own state (the walk, the drop, clean time ...) are classes in play/
// over a Playfield; the main window's core owns them all.
class Playfield : public GameState, public MainWindowPanels {
public:
    explicit Playfield(const Services &services);
    ~Playfield();
    Playfield(const Playfield &) = delete;
    Playfield &operator=(const Playfield &) = delete;

    const Services &services() const { return services_; }
    void playSound(int16_t number) const; // only when sound effects are on

    // Mouse buttons of a press on a cell.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kMiddleButton = 4;

    // The timers, each named after what it paces; whoever owns the play gives
    // them their handlers.
    std::unique_ptr<Timer> walkTimer, removalTimer, revealTimer, hoverTimer, cleanTimeTimer, idleTimer,
        demonstrationTimer, autoPlayTimer;
    // Ends the bonus label's caption effect, which banks the pending points.
    std::unique_ptr<Timer> bonusEffectTimer;

    // ---- The counters (game/counters.cpp): the only writers of their
    //      captions, which show the score, the stock and the statistics ----
    void showScore();
    void showStock();
    void showStatistics();

    // ---- Statistics (game/statistics.cpp) ----
    void countOnBoard();

    // ---- Stones (game/stones.cpp) ----
    void drawStones();
    bool isStone(int cell) const;

    // ---- Path search (game/path_search.cpp; the search itself in game/route.cpp) ----
    void findPath(int16_t from, int16_t cameFrom);

    // ---- Line check and scoring (game/line_check.cpp; the scan in game/line_scan.cpp).
    //      While another chicken walks, a line-less check leaves the move to the walk. ----
    void checkLines(bool walkGoesOn);

    // ---- The bonus label (game/bonus.cpp) ----
    // It springs out with `caption`; its effect's end banks the pending points.
    void showBonus(const QString &caption);
    void endBonusEffect();

    // ---- The next queue and the re-draw button (game/queue.cpp) ----
    void drawNextThree();
    void drawQueue();
    void stopReveal();
    void endRedraw();
    void revealTick();
    void redrawClicked();

private:
    const Services &services_;
};
