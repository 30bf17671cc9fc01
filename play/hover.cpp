// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/hover.h"

#include "platform/random_source.h"

namespace {

constexpr int kRedrawHoverDelay = 150; // milliseconds per frame of the re-draw button under the pointer
// A hover blinks when truncated(uniform() * 99) comes out above 50, and rolls the eyes otherwise.
constexpr double kHoverDraw = 99;
constexpr int kBlinksAbove = 50;

} // namespace

// A resting chicken under the pointer blinks or rolls its eyes for a moment.
// Only single-frame pictures take part: a selected or walking chicken is
// already animated and is left alone.
void Hover::cellEntered(int cell) {
    Playfield &f = field_;
    const int16_t c = f.board[cell];
    if (!isChicken(c) || f.cellPanels[cell].frames() > 1)
        return;
    Panel &panel = f.cellPanels[cell];
    if (truncated(f.services().random.uniform() * kHoverDraw) > kBlinksAbove)
        panel.show(pictures::blinking(c));
    else
        panel.show(pictures::rollingEyes(c));
    panel.animated = true;
    f.blinkCell = static_cast<int16_t>(cell);
    f.blinking[cell] = kTrue;
    // The new cell gets the whole interval.
    f.hoverTimer->setEnabled(false);
    f.hoverTimer->setEnabled(true);
}

void Hover::cellLeft(int cell) {
    Playfield &f = field_;
    if (!isChicken(f.board[cell]) || f.blinking[cell] != kTrue)
        return;
    f.cellPanels[cell].show(pictures::resting(f.board[cell]));
    f.cellPanels[cell].animated = false;
    f.hoverTimer->setEnabled(false);
    f.blinking[cell] = 0;
    f.blinkCell = -1;
}

// A hover lasts one interval at most, even while the pointer stays.
void Hover::hoverTick() {
    Playfield &f = field_;
    f.hoverTimer->setEnabled(false);
    if (f.blinkCell < 0 || f.blinkCell >= kCells)
        return;
    if (f.blinking[f.blinkCell] == kTrue) {
        // The chicken may have gone meanwhile (a line, a clean-time press).
        if (!isChicken(f.board[f.blinkCell])) {
            f.blinkCell = -1;
            return;
        }
        f.cellPanels[f.blinkCell].show(pictures::resting(f.board[f.blinkCell]));
        f.cellPanels[f.blinkCell].animated = false;
    }
    f.blinking[f.blinkCell] = 0;
    f.blinkCell = -1;
}

void Hover::stockPictureEntered(int index) { field_.stockPictures[index].animated = true; }

void Hover::stockPictureLeft(int index) { field_.stockPictures[index].animated = false; }

void Hover::redrawButtonEntered() {
    Playfield &f = field_;
    f.redrawButton.frameDelay = kRedrawHoverDelay;
    f.redrawButton.show(pictures::redrawHovered());
    f.redrawButton.animated = true;
}

// While a queue is revealed the button keeps the look its press gave it.
void Hover::redrawButtonLeft() {
    Playfield &f = field_;
    if (f.revealTimer->enabled())
        return;
    f.redrawButton.show(pictures::redrawResting());
    f.redrawButton.animated = false;
}
