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
void MainWindowCore::start() {
    // English is set before anything is laid out or read, so every text from here on has a
    // language.
    useLanguage(lang::English);
    services().random.reseed();

    blinkCell = -1;
    bonusLabel.caption.clear();
    bonusLabel.captionEffect = caption_effect::None;

    layOutControls();
    // Keeps the Serbian title at the English title's corner.
    serbianTitle.geometry.moveTo(englishTitle.geometry.topLeft());

    // The hall of fame is read and checked before anything else.
    if (HallOfFame *hall = hallOfFame())
        hall->loadHall();

    // Both timers take their intervals from the stored settings before the first game starts.
    walkTimer->setInterval(game_settings::read(services().settings, game_settings::kWalkSpeed));
    removalTimer->setInterval(game_settings::read(services().settings, game_settings::kDanceTime));

    for (int cell = 0; cell < kCells; ++cell) {
        // Each cell starts as a copy of the hidden carrier panel, then gets its own place, is
        // shown, and is emptied on the board.
        cellPanels[cell] = cellPanels[kCarrier];
        cellPanels[cell].geometry = QRect(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        cellPanels[cell].visible = true;
        board[cell] = code::Empty;
    }

    for (Panel &panel : queuePanels)
        panel.visible = true;
    focusHolder.z = -1;

    std::copy(kDirectionSteps.begin(), kDirectionSteps.end(), directionSteps.begin());

    newGame();

    // Panel 0 keeps its place; each later one stands kStatStep right of the previous one's right
    // edge, so the panels form a row.
    for (int i = 1; i < code::Colours; ++i) {
        const QRect previous = statisticsPanels[i - 1].geometry;
        statisticsPanels[i].moveTo(previous.left() + previous.width() + layout::kStatStep, previous.top());
    }

    readSettings();

    // Every statistics panel is shown, then the kFirstColours one is hidden again until the score
    // reaches kNinthColourFrom.
    for (Panel &panel : statisticsPanels)
        panel.visible = true;
    statisticsPanels[kFirstColours].visible = score >= kNinthColourFrom;

    playSound(sounds::StartTune);
}

void MainWindowCore::readSettings() {
    optionsMenu[option::Footprints].checked =
        readBool(services().settings, game_settings::kSection, game_settings::kFootprints, true);
    optionsMenu[option::SoundEffects].checked =
        readBool(services().settings, game_settings::kSection, game_settings::kSoundEffects, true);
    // soundOn follows the checked menu item: kTrue when on, 0 when off.
    soundOn = optionsMenu[option::SoundEffects].checked ? kTrue : 0;
    showTheme(game_settings::readTheme(services().settings));
}
