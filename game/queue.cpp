// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

#include "platform/random_source.h"

#include <cmath>

namespace {

// One draw in 75 is a Joker, and every 2000 points make it one in 10 more.
constexpr int kJokerOdds = 75;
constexpr int kJokerRarerBy = 10;
constexpr int32_t kJokerRarerPer = 2000;
constexpr int kJokerDraw = 11;

// The reveal's steps, one per tick of revealTimer: steps 0..2 wait, at steps
// 3..5 the three chickens arrive one by one, 6 and 7 pause, at 8 they settle
// and 9 ends the reveal.
constexpr int16_t kFirstArrival = 3;
constexpr int16_t kSettle = kFirstArrival + kQueue + 2;

constexpr int kRedrawFrameDelay = 80; // milliseconds per frame of the pressed re-draw button

} // namespace

void Playfield::drawNextThree() {
    drawQueue();
    stopReveal();
    revealTimer->setEnabled(true);
}

void Playfield::stopReveal() {
    revealStep = 0;
    revealTimer->setEnabled(false);
}

void Playfield::drawQueue() {
    // The re-draw button comes back with each queue drawn after a drop, but
    // stays away for one drop once it has been used.
    if (redrawReady != kTrue)
        redrawReady = kTrue;
    else if (redrawUsed == 0)
        redrawButton.visible = true;

    int colours = kFirstColours;
    const bool ninthColour = score >= kNinthColourFrom;
    statisticsPanels[kFirstColours].visible = ninthColour;
    statisticsLabels[kFirstColours].visible = ninthColour;
    if (ninthColour)
        colours = code::Colours;

    RandomSource &random = services().random;
    const int jokerOdds = kJokerOdds + kJokerRarerBy * truncated(score / kJokerRarerPer);
    for (int i = 0; i < kQueue; ++i) {
        const int c = static_cast<int>(std::floor(colours * random.uniform()));
        const double r = random.uniform();
        const int k = truncated(jokerOdds * r);
        nextColours[i] = static_cast<int16_t>(k == kJokerDraw ? code::Joker : c);
    }
}

// The reveal of a new queue: a short wait, the three chickens arrive one per
// tick, and after a pause they settle. A re-drawn queue skips the wait.
void Playfield::revealTick() {
    if (revealStep >= 0 && revealStep < kFirstArrival) {
        revealStep = redrawUsed ? kFirstArrival : static_cast<int16_t>(revealStep + 1);
        return;
    }
    if (revealStep < kFirstArrival + kQueue) {
        const int i = revealStep - kFirstArrival;
        queuePanels[i].show(pictures::queueArriving(nextColours[i]));
        ++revealStep;
        return;
    }
    if (revealStep < kSettle) {
        ++revealStep;
        return;
    }
    if (revealStep == kSettle) {
        for (int i = 0; i < kQueue; ++i)
            queuePanels[i].show(pictures::queueSettled(nextColours[i]));
        ++revealStep;
        return;
    }
    if (redrawUsed) {
        redrawButton.visible = false;
        endRedraw();
    }
    revealStep = 0;
    revealTimer->setEnabled(false);
}

// A re-draw is over: its button rests again, and the next queue drawn may
// offer it.
void Playfield::endRedraw() {
    redrawButton.show(pictures::redrawResting());
    redrawButton.animated = false;
    redrawUsed = 0;
}

// The re-draw button replaces the queue; it stays away for the next drop.
void Playfield::redrawClicked() {
    services().random.reseed();
    redrawButton.show(pictures::redrawPressed());
    redrawButton.animated = true;
    redrawButton.frameDelay = kRedrawFrameDelay;
    redrawUsed = kTrue;
    drawNextThree();
    redrawReady = 0;
}
