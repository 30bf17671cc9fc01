// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commands/keyword_buffer.h"
#include "game/main_window_menus.h"

#include <QString>

#include <functional>

class MainWindowCore;

// The commands of the main window: its menus, the saved games, the typed
// keywords and the language of its captions. They act on the window's core;
// a view turns menu choices, typed keys and clicks into these calls.
class MainCommands {
public:
    explicit MainCommands(MainWindowCore &form);
    // ---- Language (language.cpp) ----
    void setLanguage(int16_t n);
    // A click on the window's own surface, outside every control.
    void surfaceClicked();

    // ---- Saved games (saved_games.cpp) ----
    void saveGame(const QString &section);
    void loadGame(const QString &section);
    void saveMenuChosen(int index);
    void loadMenuChosen(int index);

    // ---- Typed keywords (typed_keywords.cpp) ----
    void loadKeywords();
    // Takes over the loaded window: the keyword table, then the captions of
    // its language.
    void windowLoaded();
    void keyTyped(QChar c);
    const KeywordBuffer &keywords() const { return keywords_; }

    // ---- Menus (menu_commands.cpp) ----
    void topMenuChosen(int index);
    void gameMenuChosen(int index);
    void optionsMenuChosen(int index);
    void internetMenuChosen(int index);
    void helpMenuChosen(int index);
    // Any item of the bar, by its menu.
    void menuClick(MenuGroup group, int index);

    // What only the program can do: end itself, and repaint the window at once.
    std::function<void()> endProgram;
    std::function<void()> repaint;

private:
    void developmentWord(int match);
    void clearCells(int16_t colour, bool everything);
    void writeOption(const QString &key, bool value);

    MainWindowCore &form_;
    KeywordBuffer keywords_;
};
