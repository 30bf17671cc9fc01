// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/press.h"

#include "play/demonstration.h"
#include "play/super_chickens.h"
#include "play/walk.h"

#include "platform/random_source.h"

Presses::Presses(Playfield &field, Demonstration &demonstration, Walk &walk)
    : field_(field), demonstration_(demonstration), walk_(walk) {}

void Presses::press(int cell, int button) {
    Playfield &f = field_;
    // A press always ends the hover of its cell and proves the player is there.
    f.blinking[cell] = 0;
    f.cellPanels[cell].animated = false;
    f.blinkCell = -1;
    f.idleTicks = 0;

    if (f.showMode == kTrue) {
        demonstration_.endDemonstration();
        return;
    }

    // While a search, a walk or a removal runs the board belongs to them: the
    // sweep below would wipe marks they still rely on.
    if (f.board[cell] == code::Stone || f.gameOver == kTrue || f.removalTimer->enabled() ||
        f.moveState == move_state::Searching || f.moveState == move_state::Moving)
        return;

    if (f.cleanTime == kTrue) {
        removeInCleanTime(f, cell);
        return;
    }

    sweepLeftovers(code::PressSweepAbove, true);

    if (button == Playfield::kRightButton &&
        ((f.board[cell] >= 0 && f.moveState == move_state::Resting) ||
         (f.superKind[cell] >= power::Pilot && f.moveState == move_state::Selected)))
        rotatePower(f, cell);
    else if (button != Playfield::kLeftButton)
        return;

    if (f.moveState == move_state::Resting)
        select(cell);
    else if (f.moveState == move_state::Selected)
        chooseTarget(cell);
}

// Footprints, search marks and old removal marks go back to empty; stones stay.
void Presses::sweepLeftovers(int16_t above, bool clearPictures) {
    Playfield &f = field_;
    for (int cell = 0; cell < kCells; ++cell) {
        if (f.board[cell] <= above || f.isStone(cell))
            continue;
        f.board[cell] = code::Empty;
        if (clearPictures) {
            f.cellPanels[cell].animated = false;
            f.cellPanels[cell].clear();
        }
    }
}

void Presses::select(int cell) {
    Playfield &f = field_;
    if (f.board[cell] < 0)
        return;
    Panel &panel = f.cellPanels[cell];
    if (f.superKind[cell] != power::None) {
        panel.clear();
        panel.show(pictures::resting(f.superKind[cell]));
    } else {
        if (f.soundOn) {
            if (f.board[cell] == code::Joker)
                f.playSound(sounds::JokerVoice);
            else
                f.playSound(static_cast<int16_t>(sounds::VoiceBase +
                                                 static_cast<int>(f.services().random.uniform() * sounds::Voices + 1)));
        }
        panel.clear();
        panel.show(pictures::walking(f.board[cell]));
    }
    panel.animated = true;
    f.moveState = move_state::Selected;
    f.selected = static_cast<int16_t>(cell);
}

void Presses::dropSelection() {
    Playfield &f = field_;
    f.superKind[f.selected] = power::None;
    f.moveState = move_state::Resting;
    Panel &panel = f.cellPanels[f.selected];
    panel.animated = false;
    panel.clear();
    panel.show(pictures::resting(f.board[f.selected]));
}

void Presses::chooseTarget(int cell) {
    Playfield &f = field_;
    const int16_t power = f.superKind[f.selected];
    const bool fliesOrBoxes = power == power::Ghost || power == power::Boxer;
    if ((f.board[cell] >= 0 && !fliesOrBoxes) || cell == f.selected) {
        dropSelection();
        return;
    }

    // Pilots and Boxers pay at the target press; a Ghost pays when it lands.
    if (power > power::None && power != power::Ghost) {
        const int entry = power::stockIndex(power);
        --f.superStock[entry];
        f.showStock();
    }

    f.moveState = move_state::Searching;
    f.target = static_cast<int16_t>(cell);
    f.walkPos = 0;
    f.pathDepth = 0;
    f.pathFound = 0;
    if (power == power::Pilot || power == power::Ghost) {
        f.path[0] = f.target;
        f.pathFound = kTrue;
    } else {
        f.findPath(f.selected, -1);
    }

    // The search marks (and, for a Boxer, the chickens in its way) leave the
    // board; their pictures stay until the walk passes over them.
    sweepLeftovers(code::MarksAbove, false);

    f.cellPanels[f.selected].animated = false;
    f.cellPanels[f.selected].clear();

    if (f.pathFound == 0) {
        f.superKind[f.selected] = power::None;
        f.moveState = move_state::Resting;
        f.cellPanels[f.selected].show(pictures::resting(f.board[f.selected]));
        return;
    }
    walk_.startMove();
}
