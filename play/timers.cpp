// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "game/saturating.h"
#include "platform/random_source.h"

namespace {

// The reveal's steps, one per tick of TimerBoja: steps 0..2 wait, at steps
// 3..5 the three chickens arrive one by one, 6 and 7 pause, at 8 they settle
// and 9 ends the reveal.
constexpr int16_t kFirstArrival = 3;
constexpr int16_t kSettle = kFirstArrival + kQueue + 2;

constexpr int kRedrawFrameDelay = 80; // milliseconds per frame of the pressed re-draw button

} // namespace

// The removal: one dance time after a line was found its chickens go.
void Form1::Timer2_Timer() {
    if (busyTimer2)
        return;
    busyTimer2 = kTrue;
    Timer2->setEnabled(false);

    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] != code::RemovalPending)
            continue;
        board[cell] = code::Empty;
        Polje[cell].animated = false;
        Polje[cell].clear();
    }
    // The line of a chicken dropped during a walk may go before the walk ends.
    if (!walkRunning())
        moveState = move_state::Resting;

    // A Ghost's blast is a move that scored nothing, so the queue drops now.
    if (blastDone > 0) {
        blastDone = 0;
        Prebaci3([this] {
            Napuni3();
            busyTimer2 = 0;
        });
        return;
    }
    busyTimer2 = 0;
}

// The reveal of a new queue: a short wait, the three chickens arrive one per
// tick, and after a pause they settle. A re-drawn queue skips the wait.
void Form1::TimerBoja_Timer() {
    if (revealStep >= 0 && revealStep < kFirstArrival) {
        revealStep = redrawUsed ? kFirstArrival : static_cast<int16_t>(revealStep + 1);
        return;
    }
    if (revealStep < kFirstArrival + kQueue) {
        const int i = revealStep - kFirstArrival;
        NextP[i].show(pictures::picNext(nextColours[i]));
        ++revealStep;
        return;
    }
    if (revealStep < kSettle) {
        ++revealStep;
        return;
    }
    if (revealStep == kSettle) {
        for (int i = 0; i < kQueue; ++i)
            NextP[i].show(pictures::picNextR(nextColours[i]));
        ++revealStep;
        return;
    }
    if (redrawUsed) {
        cmdRnd.visible = false;
        cmdRnd.show(pictures::cmdRndOrg());
        cmdRnd.animated = false;
        redrawUsed = 0;
    }
    revealStep = 0;
    TimerBoja->setEnabled(false);
}

// The re-draw button replaces the queue; it stays away for the next drop.
void Form1::cmdRnd_Click() {
    services().random.Randomize();
    cmdRnd.show(pictures::cmdRndAnim());
    cmdRnd.animated = true;
    cmdRnd.frameDelay = kRedrawFrameDelay;
    redrawUsed = kTrue;
    Napuni3();
    redrawReady = 0;
}

// A fresh caption gets the whole of its effect.
void Form1::showBonus(const QString &caption) {
    labPlus.caption = caption;
    labPlus.captionEffect = caption_effect::SpringOut;
    labPlusEffect->setEnabled(false);
    labPlusEffect->setEnabled(true);
}

// When the bonus label's effect has run its course its points are banked.
void Form1::labPlus_EffectEnd() {
    labPlusEffect->setEnabled(false);
    Score = saturatingAdd(Score, pendingPoints);
    pendingPoints = 0;
    showScore();
    labPlus.caption.clear();
    labPlus.captionEffect = caption_effect::None;
}
