// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/window_texts.h"
#include "game/hall_of_fame.h"
#include "main_window/main_window_core.h"
#include "platform/browser.h"
#include "platform/game_settings.h"
#include "platform/host.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/web_site.h"

// Each group's choices go to that group's own method; the Language and Theme choices are handled
// here in full.
void MainCommands::menuClick(MenuGroup group, int index) {
    switch (group) {
    case MenuGroup::MenuBar:
        topMenuChosen(index);
        break;
    case MenuGroup::Game:
        gameMenuChosen(index);
        break;
    case MenuGroup::SaveGame:
        saveMenuChosen(index);
        break;
    case MenuGroup::LoadGame:
        loadMenuChosen(index);
        break;
    case MenuGroup::Options:
        optionsMenuChosen(index);
        break;
    // Any index other than the Serbian item selects English.
    case MenuGroup::Language:
        // As the typed words ENGLISH and SRPSKI.
        setLanguage(index == language_menu::Serbian ? lang::Serbian : lang::English);
        break;
    case MenuGroup::Theme:
        // An index outside the theme table does nothing. The theme is shown first and only then
        // stored.
        if (index >= 0 && index < theme_menu::Count) {
            const picture_theme::Theme theme = picture_theme::kThemes[index];
            form_.showTheme(theme);
            game_settings::storeTheme(form_.services().settings, theme);
        }
        break;
    case MenuGroup::Internet:
        internetMenuChosen(index);
        break;
    case MenuGroup::Help:
        helpMenuChosen(index);
        break;
    }
}

// The other items of the bar only open their menus.
void MainCommands::topMenuChosen(int index) {
    // Among the bar's items, only Invaders runs a command.
    if (index == top_menu::Invaders)
        form_.services().host.showModal(Host::Window::Invaders);
}

void MainCommands::gameMenuChosen(int index) {
    switch (index) {
    case game_menu::New:
        form_.newGame();
        break;
    case game_menu::HighScores:
        form_.showHallOfFame();
        break;
    // Play is ended before the program, so the game is wound down even when endProgram is unset
    // and the program goes on running.
    case game_menu::Exit:
        form_.endPlay();
        if (endProgram)
            endProgram();
        break;
    default:
        break;
    }
}

void MainCommands::optionsMenuChosen(int index) {
    // This bound check comes before the switch, so the Show case can index optionsMenu with no
    // check of its own.
    if (index < 0 || index >= option::Count)
        return;
    switch (index) {
    case option::AnimationSpeed:
        form_.services().host.showModal(Host::Window::Speed);
        break;
    case option::SoundEffects: {
        // toggleOption returns the new state. That state is stored, applied to the sounds and then
        // confirmed with a click.
        const bool on = form_.toggleOption(index);
        writeOption(game_settings::kSoundEffects, on);
        form_.setSoundEffects(on);
        // The click is heard both ways, so switching off is heard too.
        form_.services().sound.play(sounds::Click, SoundPlayer::kAsync);
        break;
    }
    case option::Footprints:
        writeOption(game_settings::kFootprints, form_.toggleOption(index));
        break;
    case option::ScoreListAddress:
        form_.services().host.showModal(Host::Window::ScoreListAddress);
        break;
    // The check mark is read before anything changes it: a checked item ends the running
    // demonstration, an unchecked one starts it.
    case option::Show:
        // Ending the demonstration redraws the board and restarts the idle watch's count.
        if (form_.optionsMenu[index].checked)
            form_.demonstration().endDemonstration();
        else
            form_.demonstration().startDemonstration();
        break;
    default:
        break;
    }
}

// A refused write keeps the stored text as it was; the option itself takes
// effect for this run all the same.
void MainCommands::writeOption(const QString &key, bool value) {
    // Writes one key of the program's own section, as the text boolText gives for the value.
    writeAll(form_.services().settings, game_settings::kSection, {{key, boolText(value)}});
}

void MainCommands::internetMenuChosen(int index) {
    const SettingsStore &settings = form_.services().settings;
    Browser &browser = form_.services().browser;
    // Only the two page items open anything. Every other index, Publish Highscore included,
    // returns before askWhileUnset is asked.
    const bool page = index == internet_menu::HighscorePage || index == internet_menu::HomePage;
    if (!page || !web_site::askWhileUnset(settings, form_.services().host))
        return;
    // The highscore page follows the window's current language, while the home page is the site's
    // base address alone.
    if (index == internet_menu::HighscorePage)
        browser.open(web_site::page(settings, window_texts::highscorePagePath(form_.language)));
    else if (index == internet_menu::HomePage)
        browser.open(web_site::base(settings));
}

void MainCommands::helpMenuChosen(int index) {
    // Any other index does nothing.
    if (index == help_menu::Help)
        form_.services().host.showModal(Host::Window::Help);
    else if (index == help_menu::About)
        form_.services().host.showModal(Host::Window::About);
}
