// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/hover.h"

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
void Hover::Polje_MouseEnter(int cell) {
    Playfield &f = field_;
    const int16_t c = f.board[cell];
    if (!isChicken(c) || f.Polje[cell].frames() > 1)
        return;
    Panel &panel = f.Polje[cell];
    if (Fix(f.services().random.Rnd() * kHoverDraw) > kBlinksAbove)
        panel.show(pictures::BlinkImage(c));
    else
        panel.show(pictures::RollImage(c));
    panel.animated = true;
    f.blinkCell = static_cast<int16_t>(cell);
    f.blinking[cell] = kTrue;
    // The new cell gets the whole interval.
    f.TimerBlink->setEnabled(false);
    f.TimerBlink->setEnabled(true);
}

void Hover::Polje_MouseLeave(int cell) {
    Playfield &f = field_;
    if (!isChicken(f.board[cell]) || f.blinking[cell] != kTrue)
        return;
    f.Polje[cell].show(pictures::OrgImage(f.board[cell]));
    f.Polje[cell].animated = false;
    f.TimerBlink->setEnabled(false);
    f.blinking[cell] = 0;
    f.blinkCell = -1;
}

// A hover lasts one interval at most, even while the pointer stays.
void Hover::TimerBlink_Timer() {
    Playfield &f = field_;
    f.TimerBlink->setEnabled(false);
    if (f.blinkCell < 0 || f.blinkCell >= kCells)
        return;
    if (f.blinking[f.blinkCell] == kTrue) {
        // The chicken may have gone meanwhile (a line, a clean-time press).
        if (!isChicken(f.board[f.blinkCell])) {
            f.blinkCell = -1;
            return;
        }
        f.Polje[f.blinkCell].show(pictures::OrgImage(f.board[f.blinkCell]));
        f.Polje[f.blinkCell].animated = false;
    }
    f.blinking[f.blinkCell] = 0;
    f.blinkCell = -1;
}

void Hover::picTegla_MouseEnter(int index) { field_.picTegla[index].animated = true; }

void Hover::picTegla_MouseLeave(int index) { field_.picTegla[index].animated = false; }

void Hover::cmdRnd_MouseEnter() {
    Playfield &f = field_;
    f.cmdRnd.frameDelay = kRedrawHoverDelay;
    f.cmdRnd.show(pictures::cmdRndEnter());
    f.cmdRnd.animated = true;
}

// While a queue is revealed the button keeps the look its press gave it.
void Hover::cmdRnd_MouseLeave() {
    Playfield &f = field_;
    if (f.TimerBoja->enabled())
        return;
    f.cmdRnd.show(pictures::cmdRndOrg());
    f.cmdRnd.animated = false;
}
