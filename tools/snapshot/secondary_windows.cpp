// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_window.h"
#include "commands/help_window_view.h"
#include "commands/speed_window.h"
#include "commands/speed_window_view.h"
#include "invaders/invaders_window.h"
#include "invaders/invaders_window_view.h"
#include "platform/virtual_clock.h"
#include "scores/high_score_view.h"
#include "scores/high_score_window.h"
#include "scores/web_state.h"
#include "shots.h"
#include "support/fake_main_window.h"
#include "support/fakes.h"
#include "windows/about_window.h"
#include "windows/about_window_view.h"
#include "windows/greeting_window.h"
#include "windows/greeting_window_view.h"

namespace {

// Fake services on the virtual clock, and a main window with no game behind it.
struct Fakes {
    VirtualClock clock;
    MemorySettingsStore settings;
    StdRandom random{2024};
    RecordingSound sound;
    FakeHost host;
    FakeWebClient web;
    FakeBrowser browser;
    FakeDevelopmentMode development;
    Services services{settings, clock, random, sound, host, web, browser, development};
    FakeMainWindow main;
};

// The formation on its way down, a shot in flight and an invader falling.
void invadersScene(const QString &folder) {
    Fakes s;
    frmInv form(s.main, s.services);
    frmInvView view(form);
    form.setChanged([&view] { view.refresh(); });
    form.Form_Load();
    view.show();
    view.refresh();
    saveShots(view, folder, QStringLiteral("invaders-start"));
    for (int x = 40; x < 400; x += 30) {
        form.Form_MouseMove(x);
        form.Form_MouseDown(x, 300);
        for (int ms = 0; ms < 400; ms += 10) {
            s.clock.advance(10);
            view.refresh();
        }
    }
    saveShots(view, folder, QStringLiteral("invaders-playing"));
}

// A new result of 5000 waiting for its name, under Milan's.
void highScoreScene(const QString &folder) {
    Fakes s;
    GameState game;
    WebState web;
    game.hofName[0] = QStringLiteral("Milan");
    game.hofScore[0] = 4321;
    game.Score = 5000;
    game.gameId = 9;
    game.hofEntryMode = 1;
    SharedHall shared(game);
    frmHighScore form(shared, s.services, web);
    form.Form_Load();
    HighScoreView view(form, s.clock, nullptr);
    view.show();
    saveShots(view, folder, QStringLiteral("high-scores-entry"));
    for (int ms = 0; ms < 500; ms += 10) {
        s.clock.advance(10);
        view.refresh();
    }
    form.Text1_Change(QStringLiteral("Jelena"));
    form.cmdSend_Click();
    view.refresh();
    saveShots(view, folder, QStringLiteral("high-scores-sent"));
}

void aboutScene(const QString &folder) {
    Fakes s;
    frmAbout form(s.main, s.services);
    form.Form_Load();
    frmAboutView view(form);
    view.show();
    saveShots(view, folder, QStringLiteral("about"));
}

// Each of the greeting's pictures in turn.
void greetingScene(const QString &folder) {
    Fakes s;
    frmGang form(s.services);
    frmGangView view(form);
    form.Form_Load();
    view.show();
    view.refresh();
    saveShots(view, folder, QStringLiteral("greeting-start"));
    for (int ms = 0; ms < 4000; ms += 10)
        s.clock.advance(10);
    saveShots(view, folder, QStringLiteral("greeting-later"));
}

// The dancing chickens of the preview, then slower after a move of the bar.
void speedScene(const QString &folder) {
    Fakes s;
    frmSpeed form(s.services, s.main);
    form.Form_Load();
    SpeedWindowView view(form, s.clock);
    view.show();
    saveShots(view, folder, QStringLiteral("speed-start"));
    form.Scroll1_Change(form.Scroll1.max);
    for (int ms = 0; ms < 1500; ms += 10) {
        s.clock.advance(10);
        view.refresh();
    }
    saveShots(view, folder, QStringLiteral("speed-later"));
}

void helpScene(const QString &folder) {
    Fakes s;
    FrmHelp form(s.services, s.main);
    form.Form_Load();
    HelpWindowView view(form, s.clock);
    view.show();
    for (int ms = 0; ms < 700; ms += 10)
        s.clock.advance(10);
    saveShots(view, folder, QStringLiteral("help"));
}

} // namespace

void secondaryWindowScenes(const QString &folder) {
    invadersScene(folder);
    highScoreScene(folder);
    aboutScene(folder);
    greetingScene(folder);
    speedScene(folder);
    helpScene(folder);
}
