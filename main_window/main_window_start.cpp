// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "game/layout.h"
#include "game/path_order.h"
#include "platform/game_settings.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/translation.h"

// The window's commands take over once it stands: their keyword table and
// the captions of the language come after this.
void Form1::Form_Load() {
    useLanguage(lang::English);
    services().random.Randomize();

    blinkCell = -1;
    labPlus.caption.clear();
    labPlus.captionEffect = caption_effect::None;

    layOutControls();
    picNaslov1.geometry.moveTo(picNaslov0.geometry.topLeft());

    // The hall of fame is read and checked before anything else.
    if (HallOfFame *hall = hallOfFame())
        hall->LoadHall();

    Timer1->setInterval(game_settings::read(services().settings, game_settings::kWalkSpeed));
    Timer2->setInterval(game_settings::read(services().settings, game_settings::kDanceTime));

    for (int cell = 0; cell < kCells; ++cell) {
        Polje[cell] = Polje[kCarrier];
        Polje[cell].geometry = QRect(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        Polje[cell].visible = true;
        board[cell] = code::Empty;
    }

    for (Panel &panel : NextP)
        panel.visible = true;
    cmdTmp.z = -1;

    std::copy(kDirectionSteps.begin(), kDirectionSteps.end(), dirStep.begin());

    NewGame();

    for (int i = 1; i < code::Colours; ++i) {
        const QRect previous = picStat[i - 1].geometry;
        picStat[i].moveTo(previous.left() + previous.width() + layout::kStatStep, previous.top());
    }

    readSettings();

    for (Panel &panel : picStat)
        panel.visible = true;
    picStat[kFirstColours].visible = Score >= kNinthColourFrom;

    playSound(sounds::StartTune);
}

void Form1::readSettings() {
    mnuOptions[option::Footprints].checked =
        readBool(services().settings, game_settings::kSection, game_settings::kFootprints, true);
    mnuOptions[option::SoundEffects].checked =
        readBool(services().settings, game_settings::kSection, game_settings::kSoundEffects, true);
    soundOn = mnuOptions[option::SoundEffects].checked ? kTrue : 0;
    showTheme(game_settings::readTheme(services().settings));
}
