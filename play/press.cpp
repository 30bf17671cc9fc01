// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "platform/random_source.h"

// Every press on a cell comes here: it selects, drops a selection, rotates the
// powers, removes in clean time, or takes the cell as the target of a move.
void Form1::Press(int cell, int button) {
    // A press always ends the hover of its cell and proves the player is there.
    blinking[cell] = 0;
    Polje[cell].animated = false;
    blinkCell = -1;
    idleTicks = 0;

    if (showMode == kTrue) {
        RestoreGame();
        return;
    }

    // While a search, a walk or a removal runs the board belongs to them: the
    // sweep below would wipe marks they still rely on.
    if (board[cell] == code::Stone || gameOver == kTrue || Timer2->enabled() || moveState == move_state::Searching ||
        moveState == move_state::Moving)
        return;

    if (cleanTime == kTrue) {
        Remove(cell);
        return;
    }

    sweepLeftovers(code::PressSweepAbove, true);

    if (button == kRightButton && ((board[cell] >= 0 && moveState == move_state::Resting) ||
                                   (superKind[cell] >= power::Pilot && moveState == move_state::Selected)))
        Rotate(cell);
    else if (button != kLeftButton)
        return;

    if (moveState == move_state::Resting)
        select(cell);
    else if (moveState == move_state::Selected)
        chooseTarget(cell);
}

// Footprints, search marks and old removal marks go back to empty; stones stay.
void Form1::sweepLeftovers(int16_t above, bool clearPictures) {
    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] <= above || IsKamen(cell))
            continue;
        board[cell] = code::Empty;
        if (clearPictures) {
            Polje[cell].animated = false;
            Polje[cell].clear();
        }
    }
}

void Form1::select(int cell) {
    if (board[cell] < 0)
        return;
    Panel &panel = Polje[cell];
    if (superKind[cell] != power::None) {
        panel.clear();
        panel.show(pictures::OrgImage(superKind[cell]));
    } else {
        if (soundOn) {
            if (board[cell] == code::Joker)
                playSound(sounds::JokerVoice);
            else
                playSound(static_cast<int16_t>(sounds::VoiceBase +
                                               static_cast<int>(services().random.Rnd() * sounds::Voices + 1)));
        }
        panel.clear();
        panel.show(pictures::MoveImage(board[cell]));
    }
    panel.animated = true;
    moveState = move_state::Selected;
    selected = static_cast<int16_t>(cell);
}

void Form1::dropSelection() {
    superKind[selected] = power::None;
    moveState = move_state::Resting;
    Panel &panel = Polje[selected];
    panel.animated = false;
    panel.clear();
    panel.show(pictures::OrgImage(board[selected]));
}

void Form1::chooseTarget(int cell) {
    const int16_t power = superKind[selected];
    const bool fliesOrBoxes = power == power::Ghost || power == power::Boxer;
    if ((board[cell] >= 0 && !fliesOrBoxes) || cell == selected) {
        dropSelection();
        return;
    }

    // Pilots and Boxers pay at the target press; a Ghost pays when it lands.
    if (power > power::None && power != power::Ghost) {
        const int entry = power::stockIndex(power);
        --superStock[entry];
        showStock();
    }

    moveState = move_state::Searching;
    target = static_cast<int16_t>(cell);
    walkPos = 0;
    pathDepth = 0;
    pathFound = 0;
    if (power == power::Pilot || power == power::Ghost) {
        path[0] = target;
        pathFound = kTrue;
    } else {
        RacunajPut(selected, -1);
    }

    // The search marks (and, for a Boxer, the chickens in its way) leave the
    // board; their pictures stay until the walk passes over them.
    sweepLeftovers(code::MarksAbove, false);

    Polje[selected].animated = false;
    Polje[selected].clear();

    if (pathFound == 0) {
        superKind[selected] = power::None;
        moveState = move_state::Resting;
        Polje[selected].show(pictures::OrgImage(board[selected]));
        return;
    }
    startMove();
}
