// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel.h"

#include <array>
#include <optional>

// The main window's menu bar: one array of items per menu, indexed by the
// item's place in its menu. The names below say what each index is.

// The bar itself (`topMenu`).
namespace top_menu {
constexpr int Game = 0;
constexpr int Invaders = 1; // a command of its own, with no menu under it
constexpr int Options = 2;
constexpr int Internet = 3;
constexpr int Help = 4;
constexpr int Count = 5;
} // namespace top_menu

// The Game menu (`gameMenu`).
namespace game_menu {
constexpr int New = 0;
constexpr int Save = 2; // the slots of `saveMenu`
constexpr int Load = 3; // the slots of `loadMenu`
constexpr int HighScores = 5;
constexpr int Exit = 7;
constexpr int Count = 8;
constexpr std::array<int, 3> Separators{1, 4, 6};
} // namespace game_menu

// The items of the Options menu, by role (`optionsMenu`).
namespace option {
constexpr int AnimationSpeed = 0;
constexpr int SoundEffects = 1;
constexpr int Separator = 2;
constexpr int Footprints = 3;
constexpr int Show = 4; // the demonstration
constexpr int ScoreListAddress = 5;
constexpr int Language = 6; // the languages of `mnuLanguage`
constexpr int Theme = 7;    // the looks of `mnuTheme`
constexpr int Count = 8;
} // namespace option

// The languages the game speaks, under Options (`mnuLanguage`); the current
// one is checked.
namespace language_menu {
constexpr int English = 0;
constexpr int Serbian = 1;
constexpr int Count = 2;
} // namespace language_menu

// The looks of the pictures, under Options (`mnuTheme`), in the order of
// picture_theme::kThemes; the current one is checked.
namespace theme_menu {
constexpr int Farmyard = 0;
constexpr int Night = 1;
constexpr int HighContrast = 2;
constexpr int Count = 3;
} // namespace theme_menu

// The Internet menu (`internetMenu`).
namespace internet_menu {
constexpr int PublishHighscore = 0; // never shown, never enabled
constexpr int HighscorePage = 1;
constexpr int HomePage = 2;
constexpr int Count = 3;
} // namespace internet_menu

// The Help menu (`helpMenu`).
namespace help_menu {
constexpr int Help = 0;
constexpr int Separator = 1;
constexpr int About = 2;
constexpr int Count = 3;
} // namespace help_menu

// The saved-game slots of the Save and Load submenus.
constexpr int kSlots = 5;

// A separator's caption, which no language changes.
inline const QString kSeparator = QStringLiteral("-");

// The bar and each of its menus.
enum class MenuGroup { MenuBar, Game, SaveGame, LoadGame, Options, Language, Theme, Internet, Help };

// One item's caption in the language shown.
struct ItemCaption {
    MenuGroup group;
    int index;
    QString text;
};

struct MainWindowMenus {
    std::array<MenuItem, top_menu::Count> topMenu{};
    std::array<MenuItem, game_menu::Count> gameMenu{};
    std::array<MenuItem, kSlots> saveMenu{};
    std::array<MenuItem, kSlots> loadMenu{};
    std::array<MenuItem, option::Count> optionsMenu{};
    std::array<MenuItem, language_menu::Count> mnuLanguage{};
    std::array<MenuItem, theme_menu::Count> mnuTheme{};
    std::array<MenuItem, internet_menu::Count> internetMenu{};
    std::array<MenuItem, help_menu::Count> helpMenu{};

    // Separators, check marks and the hidden item as the window is designed;
    // the captions come with the language.
    void design();

    // An item by its menu and index, for code that walks the whole bar.
    MenuItem &item(MenuGroup group, int index);
    const MenuItem &item(MenuGroup group, int index) const;
    static int size(MenuGroup group);
    // The menu an item opens; none for a command or a separator.
    static std::optional<MenuGroup> submenu(MenuGroup group, int index);
    static bool isSeparator(MenuGroup group, int index);
};
