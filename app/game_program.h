// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commands/main_commands.h"
#include "main_window/main_window_core.h"
#include "main_window/main_window_view.h"
#include "platform/build_development_mode.h"
#include "platform/desktop_browser.h"
#include "platform/qt_clock.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_translation.h"
#include "platform/qt_web_client.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "scores/local_hall_of_fame.h"

class Host;
class MainMenuView;

// The game as a desktop program: the platform services, the main window's
// core and its view, wired together. The host for dialogs is the caller's.
class GameProgram {
public:
    explicit GameProgram(Host &host);

    // Loads the main window and shows it.
    void start();

    MainWindowCore &form() { return form_; }
    MainWindowView &view() { return view_; }
    LocalHallOfFame &hall() { return hall_; }

private:
    QtSettingsStore settings_;
    QtClock clock_;
    StdRandom random_ = StdRandom::fromTime();
    QtSoundPlayer sound_;
    QtWebClient web_{clock_};
    DesktopBrowser browser_;
    BuildDevelopmentMode development_;
    QtTranslation translation_;
    Services services_;
    MainWindowCore form_;
    LocalHallOfFame hall_{form_.sharedHall(), services_};
    MainCommands commands_;
    MainWindowView view_;
    MainMenuView *menus_; // owned by the view
};
