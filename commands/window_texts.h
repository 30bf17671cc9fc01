// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/form1_menus.h"
#include "platform/bilingual.h"

#include <QString>

#include <cstdint>
#include <span>

// Every text of the main window and its messages, English and Serbian side by
// side (window_texts.cpp), so a translator finds them in one place.
namespace window_texts {

// A menu item's caption in both languages.
struct MenuCaption {
    MenuGroup group;
    int index;
    Bilingual text;
};

extern const Bilingual kWindowCaption;
// The captions of the menu bar in the order they are set; the slots come after them.
std::span<const MenuCaption> menuCaptions();
// "Game 1" .. "Game 5" in either language, for both slot submenus.
QString slotCaption(int slot, int16_t language);

// The saved games' messages.
extern const Bilingual kOverwriteQuestion;
extern const Bilingual kCancelQuestion;
extern const Bilingual kNotSaved;

// The web page of the best results, under the site's base address.
extern const Bilingual kHighscorePagePath;

} // namespace window_texts
