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
MainWindowCore::MainWindowCore(const Services &services)
    : Playfield(services), walk_(*this, [this](uint32_t move) { landing_.land(move); }),
      cleanTime_(*this, [this] { drop_.dropNextThree(); }), drop_(*this, cleanTime_, walk_, [this] { newGame(); }),
      landing_(*this, drop_, walk_, [this](uint32_t move) { autoPlay_.moveEnded(move); }), demonstration_(*this),
      presses_(*this, demonstration_, walk_), autoPlay_(*this, presses_, walk_, [this] { newGame(); }), hover_(*this) {
    caption = QStringLiteral("Zandrel Redid");
    handTimers();
    // The idle watch runs from the start.
    idleTimer->setEnabled(true);
}

MainWindowCore::~MainWindowCore() = default;

void MainWindowCore::handTimers() {
    walkTimer->setHandler([this] { walkTick(); });
    removalTimer->setHandler([this] { landing_.removalTick(); });
    revealTimer->setHandler([this] { revealTick(); });
    hoverTimer->setHandler([this] { hover_.hoverTick(); });
    cleanTimeTimer->setHandler([this] { cleanTime_.cleanTimeTick(); });
    idleTimer->setHandler([this] { demonstration_.idleTick(); });
    demonstrationTimer->setHandler([this] { demonstration_.demonstrationTick(); });
    autoPlayTimer->setHandler([this] { autoPlay_.autoPlayTick(); });
    bonusEffectTimer->setHandler([this] { endBonusEffect(); });
}

void MainWindowCore::setHallOfFame(HallOfFame *hall) { drop_.offerResultsTo(hall); }

void MainWindowCore::walkTick() {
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
        walkTimer->setEnabled(false);
}
