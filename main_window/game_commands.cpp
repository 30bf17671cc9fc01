// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "game/saturating.h"
#include "platform/translation.h"

#include <algorithm>

void Form1::useLanguage(int16_t n) {
    language = n;
    services().translation.setLanguage(n);
}

void Form1::setLanguage(int16_t n, const QString &windowCaption, std::span<const ItemCaption> items) {
    useLanguage(n);
    if (!lang::known(n))
        return;
    picNaslov0.visible = n == lang::English;
    picNaslov1.visible = n == lang::Serbian;
    mnuLanguage[language_menu::English].checked = n == lang::English;
    mnuLanguage[language_menu::Serbian].checked = n == lang::Serbian;
    caption = windowCaption;
    for (const ItemCaption &row : items)
        item(row.group, row.index).caption = row.text;
}

void Form1::showTheme(picture_theme::Theme theme) {
    picture_theme::select(theme);
    for (int index = 0; index < theme_menu::Count; ++index)
        mnuTheme[index].checked = picture_theme::kThemes[index] == theme;
}

bool Form1::toggleOption(int index) {
    MenuItem &option = mnuOptions[index];
    option.checked = !option.checked;
    return option.checked;
}

void Form1::setSoundEffects(bool on) { soundOn = on ? kTrue : 0; }

// The hall of fame opens to show its table, not to take a result.
void Form1::showHallOfFame() {
    sharedHall_.setEntryMode(false);
    if (HallOfFame *hall = hallOfFame())
        hall->ShowHall();
}

void Form1::endPlay() { Timer1->setEnabled(false); }

void Form1::giveCheatStock(int16_t stock) {
    markCheated();
    std::fill_n(superStock.begin(), power::Kinds, stock);
    showStock();
}

void Form1::addDevelopmentPoints(int32_t points) {
    Score = saturatingAdd(Score, points);
    cleanTicks = 0;
    showScore();
}

void Form1::clearChickens(int16_t colour, bool everything) {
    markCheated();
    for (int cell = 0; cell < kCells; ++cell) {
        if (!everything && board[cell] != colour)
            continue;
        board[cell] = code::Empty;
        superKind[cell] = power::None;
        Polje[cell].animated = false;
        Polje[cell].clear();
    }
    drop_.Prebaci3([this] { Napuni3(); });
}

void Form1::markCheated() { sharedHall_.markCheated(); }

void Form1::showCheatMark() {
    if (laze > 0)
        imgLaze.visible = true;
}
