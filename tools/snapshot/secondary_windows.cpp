// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/web_state.h"
#include "shots.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/about/about_window.h"
#include "windows/about/about_window_view.h"
#include "windows/greeting/greeting_window.h"
#include "windows/greeting/greeting_window_view.h"
#include "windows/help/help_window.h"
#include "windows/help/help_window_view.h"
#include "windows/high_score/high_score_window.h"
#include "windows/high_score/high_score_window_view.h"
#include "windows/invaders/invaders_window.h"
#include "windows/invaders/invaders_window_view.h"
#include "windows/speed/speed_window.h"
#include "windows/speed/speed_window_view.h"

#include <memory>

namespace {

// Fake services on the virtual clock, and a main window with no game behind it.
struct Fakes : FakeServices {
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
        runClock(s.clock, 400, [&view] { view.refresh(); });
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
    runClock(s.clock, 500, [&view] { view.refresh(); });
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
    runClock(s.clock, 4000);
    saveShots(view, folder, QStringLiteral("greeting-later"));
}

// A small window of the Options and Help menus, its core built by `make`, as
// it opens and `laterMs` after `meanwhile` was done to its core.
template <typename Core, typename View>
void menuWindowScene(const QString &folder, const QString &name, int64_t laterMs,
                     const std::function<std::unique_ptr<Core>(Fakes &)> &make,
                     const std::function<void(Core &)> &meanwhile = {}) {
    Fakes s;
    const std::unique_ptr<Core> core = make(s);
    Core &form = *core;
    form.Form_Load();
    View view(form, s.clock);
    view.show();
    saveShots(view, folder, name + QStringLiteral("-start"));
    if (meanwhile)
        meanwhile(form);
    runClock(s.clock, laterMs, [&view] { view.refresh(); });
    saveShots(view, folder, name + QStringLiteral("-later"));
}

} // namespace

void secondaryWindowScenes(const QString &folder) {
    invadersScene(folder);
    highScoreScene(folder);
    aboutScene(folder);
    greetingScene(folder);
    // The dancing chickens of the preview, then slower after a move of the bar.
    menuWindowScene<frmSpeed, SpeedWindowView>(
        folder, QStringLiteral("speed"), 1500, [](Fakes &s) { return std::make_unique<frmSpeed>(s.services, s.main); },
        [](frmSpeed &form) { form.Scroll1_Change(form.Scroll1.max); });
    menuWindowScene<FrmHelp, HelpWindowView>(folder, QStringLiteral("help"), 700,
                                             [](Fakes &s) { return std::make_unique<FrmHelp>(s.services); });
}
