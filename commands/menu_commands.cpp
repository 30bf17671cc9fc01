// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/window_texts.h"
#include "game/form1.h"
#include "game/hall_of_fame.h"
#include "platform/browser.h"
#include "platform/game_settings.h"
#include "platform/host.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/web_site.h"

void MainCommands::menuClick(MenuGroup group, int index) {
    switch (group) {
    case MenuGroup::Glavni:
        mnuGlavni_Click(index);
        break;
    case MenuGroup::Game:
        mnuGame_Click(index);
        break;
    case MenuGroup::SaveGame:
        mnuSaveGame_Click(index);
        break;
    case MenuGroup::LoadGame:
        mnuLoadGame_Click(index);
        break;
    case MenuGroup::Options:
        mnuOptions_Click(index);
        break;
    case MenuGroup::Internet:
        mnuInternet_Click(index);
        break;
    case MenuGroup::Help:
        mnuHelp_Click(index);
        break;
    }
}

// The other items of the bar only open their menus.
void MainCommands::mnuGlavni_Click(int index) {
    if (index == top_menu::Invaders)
        form_.services().host.showModal(Host::Window::Invaders);
}

void MainCommands::mnuGame_Click(int index) {
    switch (index) {
    case game_menu::New:
        form_.NewGame();
        break;
    case game_menu::HighScores:
        form_.hofEntryMode = 0;
        if (HallOfFame *hall = form_.hallOfFame())
            hall->ShowHall();
        break;
    case game_menu::Exit:
        form_.Timer1->setEnabled(false);
        if (endProgram)
            endProgram();
        break;
    default:
        break;
    }
}

void MainCommands::mnuOptions_Click(int index) {
    if (index < 0 || index >= option::Count)
        return;
    MenuItem &item = form_.mnuOptions[index];
    switch (index) {
    case option::AnimationSpeed:
        form_.services().host.showModal(Host::Window::Speed);
        break;
    case option::SoundEffects:
        item.checked = !item.checked;
        writeOption(game_settings::kSoundEffects, item.checked);
        form_.soundOn = item.checked ? kTrue : 0;
        // The click is heard both ways, so switching off is heard too.
        form_.services().sound.PlayResSound(sounds::Click, SoundPlayer::SND_ASYNC);
        break;
    case option::Footprints:
        item.checked = !item.checked;
        writeOption(game_settings::kFootprints, item.checked);
        break;
    case option::Show:
        if (item.checked) {
            form_.RestoreGame();
            form_.idleTicks = 0;
        } else {
            item.checked = true;
            form_.Timer4->setEnabled(true);
            form_.showMode = kTrue;
        }
        break;
    default:
        break;
    }
}

// A refused write keeps the stored text as it was; the option itself takes
// effect for this run all the same.
void MainCommands::writeOption(const QString &key, bool value) {
    writeAll(form_.services().settings, game_settings::kSection, {{key, boolText(value)}});
}

void MainCommands::mnuInternet_Click(int index) {
    const SettingsStore &settings = form_.services().settings;
    Browser &browser = form_.services().browser;
    if (index == internet_menu::HighscorePage)
        browser.open(web_site::page(settings, window_texts::kHighscorePagePath.in(form_.language)));
    else if (index == internet_menu::HomePage)
        browser.open(web_site::base(settings));
}

void MainCommands::mnuHelp_Click(int index) {
    if (index == help_menu::Help)
        form_.services().host.showModal(Host::Window::Help);
    else if (index == help_menu::About)
        form_.services().host.showModal(Host::Window::About);
}
