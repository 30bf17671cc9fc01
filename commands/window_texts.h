// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/main_window_menus.h"

#include <QString>

#include <cstdint>
#include <span>

// Every text of the main window and its messages, in the language shown
// (window_texts.cpp).
namespace window_texts {

// A menu item and its caption's English text, as the translation knows it.
struct MenuCaption {
    MenuGroup group;
    int index;
    const char *text;
};

QString windowCaption();
// The captions of the menu bar in the order they are set; the slots come after them.
std::span<const MenuCaption> menuCaptions();
// The caption of a row of menuCaptions() in the language shown.
QString caption(const MenuCaption &row);
// "Game 1" .. "Game 5", for both slot submenus.
QString slotCaption(int slot);

// The saved games' messages.
QString overwriteQuestion();
QString cancelQuestion();
QString notSaved();

// The web page of the best results in `language`, under the site's base address.
QString highscorePagePath(int16_t language);

} // namespace window_texts
