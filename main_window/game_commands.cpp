// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "game/saturating.h"
#include "platform/translation.h"

#include <algorithm>

// Stores the number and hands it to the translation service without checking it.
void MainWindowCore::useLanguage(int16_t n) {
    language = n;
    services().translation.setLanguage(n);
}

void MainWindowCore::setLanguage(int16_t n, const QString &windowCaption, std::span<const ItemCaption> items) {
    useLanguage(n);
    // An unknown language is still handed to the service, but titles, menu checks and captions
    // stay as they were.
    if (!lang::known(n))
        return;
    englishTitle.visible = n == lang::English;
    serbianTitle.visible = n == lang::Serbian;
    mnuLanguage[language_menu::English].checked = n == lang::English;
    mnuLanguage[language_menu::Serbian].checked = n == lang::Serbian;
    caption = windowCaption;
    // Each row sets the caption of the menu item its group and index name.
    for (const ItemCaption &row : items)
        item(row.group, row.index).caption = row.text;
}

void MainWindowCore::showTheme(picture_theme::Theme theme) {
    picture_theme::select(theme);
    // Only the entry whose theme equals the selected one is checked.
    for (int index = 0; index < theme_menu::Count; ++index)
        mnuTheme[index].checked = picture_theme::kThemes[index] == theme;
}

// Flips the option and returns its new state.
bool MainWindowCore::toggleOption(int index) {
    MenuItem &option = optionsMenu[index];
    option.checked = !option.checked;
    return option.checked;
}

// Stores kTrue or 0, not a C++ bool.
void MainWindowCore::setSoundEffects(bool on) { soundOn = on ? kTrue : 0; }

// The hall of fame opens to show its table, not to take a result.
void MainWindowCore::showHallOfFame() {
    sharedHall_.setEntryMode(false);
    if (HallOfFame *hall = hallOfFame())
        hall->showHall();
}

void MainWindowCore::endPlay() { walkTimer->setEnabled(false); }

void MainWindowCore::giveCheatStock(int16_t stock) {
    markCheated();
    // Only the first power::Kinds stock entries are set.
    std::fill_n(superStock.begin(), power::Kinds, stock);
    showStock();
}

void MainWindowCore::addDevelopmentPoints(int32_t points) {
    // The add saturates, so a large grant cannot overflow the score.
    score = saturatingAdd(score, points);
    cleanTicks = 0;
    showScore();
}

// With everything set, every cell is emptied; otherwise only cells holding that colour code are.
// Either way the next three are then dropped, and drawNextThree runs as the follow-up.
void MainWindowCore::clearChickens(int16_t colour, bool everything) {
    markCheated();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!everything && board[cell] != colour)
            continue;
        board[cell] = code::Empty;
        superKind[cell] = power::None;
        cellPanels[cell].animated = false;
        cellPanels[cell].clear();
    }
    drop_.dropNextThree([this] { drawNextThree(); });
}

void MainWindowCore::markCheated() { sharedHall_.markCheated(); }

// This only ever shows the mark; it never hides it.
void MainWindowCore::showCheatMark() {
    if (cheated > 0)
        cheatMark.visible = true;
}
