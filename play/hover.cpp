// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "platform/random_source.h"

namespace {

constexpr int kRedrawHoverDelay = 150; // milliseconds per frame of the re-draw button under the pointer
// A hover blinks when Fix(Rnd * 99) comes out above 50, and rolls the eyes otherwise.
constexpr double kHoverDraw = 99;
constexpr int kBlinksAbove = 50;

} // namespace

// A resting chicken under the pointer blinks or rolls its eyes for a moment.
// Only single-frame pictures take part: a selected or walking chicken is
// already animated and is left alone.
void Form1::Polje_MouseEnter(int cell) {
    const int16_t c = board[cell];
    if (!isChicken(c) || Polje[cell].frames() > 1)
        return;
    Panel &panel = Polje[cell];
    if (Fix(services().random.Rnd() * kHoverDraw) > kBlinksAbove)
        panel.show(pictures::BlinkImage(c));
    else
        panel.show(pictures::RollImage(c));
    panel.animated = true;
    blinkCell = static_cast<int16_t>(cell);
    blinking[cell] = kTrue;
    // The new cell gets the whole interval.
    TimerBlink->setEnabled(false);
    TimerBlink->setEnabled(true);
}

void Form1::Polje_MouseLeave(int cell) {
    if (!isChicken(board[cell]) || blinking[cell] != kTrue)
        return;
    Polje[cell].show(pictures::OrgImage(board[cell]));
    Polje[cell].animated = false;
    TimerBlink->setEnabled(false);
    blinking[cell] = 0;
    blinkCell = -1;
}

// A hover lasts one interval at most, even while the pointer stays.
void Form1::TimerBlink_Timer() {
    TimerBlink->setEnabled(false);
    if (blinkCell < 0 || blinkCell >= kCells)
        return;
    if (blinking[blinkCell] == kTrue) {
        // The chicken may have gone meanwhile (a line, a clean-time press).
        if (!isChicken(board[blinkCell])) {
            blinkCell = -1;
            return;
        }
        Polje[blinkCell].show(pictures::OrgImage(board[blinkCell]));
        Polje[blinkCell].animated = false;
    }
    blinking[blinkCell] = 0;
    blinkCell = -1;
}

void Form1::picTegla_MouseEnter(int index) { picTegla[index].animated = true; }

void Form1::picTegla_MouseLeave(int index) { picTegla[index].animated = false; }

void Form1::cmdRnd_MouseEnter() {
    cmdRnd.frameDelay = kRedrawHoverDelay;
    cmdRnd.show(pictures::cmdRndEnter());
    cmdRnd.animated = true;
}

// While a queue is revealed the button keeps the look its press gave it.
void Form1::cmdRnd_MouseLeave() {
    if (TimerBoja->enabled())
        return;
    cmdRnd.show(pictures::cmdRndOrg());
    cmdRnd.animated = false;
}
