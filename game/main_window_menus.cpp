// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/main_window_menus.h"

#include <algorithm>
#include <span>
#include <type_traits>

void MainWindowMenus::design() {
    // Only these three menus have separators, so only they get the separator caption.
    for (MenuGroup g : {MenuGroup::Game, MenuGroup::Options, MenuGroup::Help}) {
        for (int index = 0; index < size(g); ++index) {
            if (isSeparator(g, index))
                item(g, index).caption = kSeparator;
        }
    }

    // These three options toggle. Footprints starts checked, English and Farmyard start as the
    // chosen language and look, and every language and look can carry a check mark.
    for (int index : {option::SoundEffects, option::Footprints, option::Show})
        optionsMenu[index].checkable = true;
    optionsMenu[option::Footprints].checked = true;
    for (MenuItem &language : mnuLanguage)
        language.checkable = true;
    mnuLanguage[language_menu::English].checked = true;
    for (MenuItem &look : mnuTheme)
        look.checkable = true;
    mnuTheme[theme_menu::Farmyard].checked = true;
    gameMenu[game_menu::Exit].shortcut = QStringLiteral("Ctrl+Q");
    helpMenu[help_menu::Help].shortcut = QStringLiteral("F1");
    // Publishing goes through the high-score window; this item stays out of sight.
    internetMenu[internet_menu::PublishHighscore].visible = false;
    internetMenu[internet_menu::PublishHighscore].enabled = false;
}

namespace {

// A const set of menus yields a span of const items, which lets the const item() share this
// lookup.
template <typename Menus, typename Item = std::conditional_t<std::is_const_v<Menus>, const MenuItem, MenuItem>>
std::span<Item> group(Menus &menus, MenuGroup g) {
    switch (g) {
    case MenuGroup::MenuBar:
        return menus.topMenu;
    case MenuGroup::Game:
        return menus.gameMenu;
    case MenuGroup::SaveGame:
        return menus.saveMenu;
    case MenuGroup::LoadGame:
        return menus.loadMenu;
    case MenuGroup::Options:
        return menus.optionsMenu;
    case MenuGroup::Language:
        return menus.mnuLanguage;
    case MenuGroup::Theme:
        return menus.mnuTheme;
    case MenuGroup::Internet:
        return menus.internetMenu;
    case MenuGroup::Help:
        break;
    }
    // Help, and any value outside the enumeration, lands on the Help menu.
    return menus.helpMenu;
}

} // namespace

MenuItem &MainWindowMenus::item(MenuGroup g, int index) { return group(*this, g)[index]; }

const MenuItem &MainWindowMenus::item(MenuGroup g, int index) const { return group(*this, g)[index]; }

// The array sizes are fixed by the types, so one default-constructed instance, built once, answers
// for every object.
int MainWindowMenus::size(MenuGroup g) {
    static const MainWindowMenus shape;
    return static_cast<int>(group(shape, g).size());
}

std::optional<MenuGroup> MainWindowMenus::submenu(MenuGroup g, int index) {
    if (g == MenuGroup::MenuBar) {
        // Invaders is on the bar but opens no menu, so it returns none like any index without a
        // submenu.
        switch (index) {
        case top_menu::Game:
            return MenuGroup::Game;
        case top_menu::Options:
            return MenuGroup::Options;
        case top_menu::Internet:
            return MenuGroup::Internet;
        case top_menu::Help:
            return MenuGroup::Help;
        default:
            return std::nullopt;
        }
    }
    // Save and Load open the slot submenus, and Language and Theme under Options open their lists.
    if (g == MenuGroup::Game && index == game_menu::Save)
        return MenuGroup::SaveGame;
    if (g == MenuGroup::Game && index == game_menu::Load)
        return MenuGroup::LoadGame;
    if (g == MenuGroup::Options && index == option::Language)
        return MenuGroup::Language;
    if (g == MenuGroup::Options && index == option::Theme)
        return MenuGroup::Theme;
    return std::nullopt;
}

bool MainWindowMenus::isSeparator(MenuGroup g, int index) {
    switch (g) {
    case MenuGroup::Game:
        // The Game menu has three separators, at indices 1, 4 and 6. Options and Help have one
        // each, and the other menus have none.
        return std::ranges::find(game_menu::Separators, index) != game_menu::Separators.end();
    case MenuGroup::Options:
        return index == option::Separator;
    case MenuGroup::Help:
        return index == help_menu::Separator;
    default:
        return false;
    }
}
