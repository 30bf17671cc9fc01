// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

namespace {

constexpr int16_t kTickWrapsAbove = 1000;
constexpr int16_t kTickWrapsTo = 10;

} // namespace

// The parts of play hear of what happens above them through these hooks: a
// walk that lands, a clean time that is up, a game that ends or that
// automatic play abandons, a move that is done.
Form1::Form1(const Services &services)
    : Playfield(services), walk_(*this, [this](uint32_t move) { landing_.land(move); }),
      cleanTime_(*this, [this] { drop_.Prebaci3(); }), drop_(*this, cleanTime_, walk_, [this] { NewGame(); }),
      landing_(*this, drop_, walk_, [this](uint32_t move) { autoPlay_.moveEnded(move); }), demonstration_(*this),
      presses_(*this, demonstration_, walk_), autoPlay_(*this, presses_, walk_, [this] { NewGame(); }), hover_(*this) {
    caption = QStringLiteral("Zandrel Redid");
    handTimers();
    // The idle watch runs from the start.
    TimerShow->setEnabled(true);
}

Form1::~Form1() = default;

void Form1::handTimers() {
    Timer1->setHandler([this] { Timer1_Timer(); });
    Timer2->setHandler([this] { landing_.Timer2_Timer(); });
    TimerBoja->setHandler([this] { TimerBoja_Timer(); });
    TimerBlink->setHandler([this] { hover_.TimerBlink_Timer(); });
    SuperTimer->setHandler([this] { cleanTime_.SuperTimer_Timer(); });
    TimerShow->setHandler([this] { demonstration_.TimerShow_Timer(); });
    Timer4->setHandler([this] { demonstration_.Timer4_Timer(); });
    Timer3->setHandler([this] { autoPlay_.Timer3_Timer(); });
    labPlusEffect->setHandler([this] { labPlus_EffectEnd(); });
}

void Form1::setHallOfFame(HallOfFame *hall) { drop_.offerResultsTo(hall); }

void Form1::Timer1_Timer() {
    tick = static_cast<int16_t>(tick + 1);
    // The count only tells one tick from the next; it wraps long before 16 bits would.
    if (tick > kTickWrapsAbove)
        tick = kTickWrapsTo;
    // Flashes first: a drop made by this tick's step of the walk starts
    // counting its flash at the next tick.
    drop_.advanceFlashes();
    walk_.advanceWalk();
    // Nothing left to pace: let the clock rest rather than tick for nothing.
    if (!walk_.walking() && !drop_.flashing())
        Timer1->setEnabled(false);
}
