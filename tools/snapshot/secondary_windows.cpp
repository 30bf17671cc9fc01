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
    InvadersWindow window(s.main, s.services);
    InvadersWindowView view(window);
    window.setChanged([&view] { view.refresh(); });
    window.open();
    view.show();
    view.refresh();
    saveShots(view, folder, QStringLiteral("invaders-start"));
    for (int x = 40; x < 400; x += 30) {
        window.mouseMoved(x);
        window.mousePressed(x, 300);
        runClock(s.clock, 400, [&view] { view.refresh(); });
    }
    saveShots(view, folder, QStringLiteral("invaders-playing"));
}

// A new result of 5000 waiting for its name, under Milan's.
void highScoreScene(const QString &folder) {
    Fakes s;
    GameState game;
    WebState web;
    game.hallNames[0] = QStringLiteral("Milan");
    game.hallScores[0] = 4321;
    game.score = 5000;
    game.gameId = 9;
    game.hallEntryMode = 1;
    SharedHall shared(game);
    HighScoreWindow window(shared, s.services, web);
    window.open();
    HighScoreWindowView view(window, s.clock, nullptr);
    view.show();
    saveShots(view, folder, QStringLiteral("high-scores-entry"));
    runClock(s.clock, 500, [&view] { view.refresh(); });
    window.nameEdited(QStringLiteral("Jelena"));
    window.sendClicked();
    view.refresh();
    saveShots(view, folder, QStringLiteral("high-scores-sent"));
}

void aboutScene(const QString &folder) {
    Fakes s;
    AboutWindow window(s.main, s.services);
    window.open();
    AboutWindowView view(window);
    view.show();
    saveShots(view, folder, QStringLiteral("about"));
}

// Each of the greeting's pictures in turn.
void greetingScene(const QString &folder) {
    Fakes s;
    GreetingWindow window(s.services);
    GreetingWindowView view(window);
    window.open();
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
    Core &window = *core;
    window.open();
    View view(window, s.clock);
    view.show();
    saveShots(view, folder, name + QStringLiteral("-start"));
    if (meanwhile)
        meanwhile(window);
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
    menuWindowScene<SpeedWindow, SpeedWindowView>(
        folder, QStringLiteral("speed"), 1500,
        [](Fakes &s) { return std::make_unique<SpeedWindow>(s.services, s.main); },
        [](SpeedWindow &window) { window.danceBarChanged(window.danceBar.max); });
    menuWindowScene<HelpWindow, HelpWindowView>(folder, QStringLiteral("help"), 700,
                                                [](Fakes &s) { return std::make_unique<HelpWindow>(s.services); });
}
