// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws scenes of the windows on the virtual clock and saves them as PNG
// files, for judging the pictures as a player sees them:
//   board-snapshot <folder>
#include "main_window/main_window_core.h"
#include "main_window/main_window_view.h"
#include "platform/qt_translation.h"
#include "platform/virtual_clock.h"
#include "shots.h"
#include "support/fakes.h"

#include <QApplication>
#include <QDir>

namespace {

struct Scene {
    VirtualClock clock;
    MemorySettingsStore settings;
    StdRandom random{2024};
    RecordingSound sound;
    FakeHost host;
    FakeWebClient web;
    FakeBrowser browser;
    FakeDevelopmentMode development;
    QtTranslation translation;
    Services services{settings, clock, random, sound, host, web, browser, development, translation};
    MainWindowCore form{services};
    MainWindowView view{form, clock};

    Scene() {
        form.start();
        clock.runUntil([this] { return !form.flashRunning() && !form.revealTimer->enabled(); }, 10'000);
        view.show();
    }
    ~Scene() { view.hide(); }

    void save(const QString &folder, const QString &name, int64_t afterMs = 0) {
        runClock(clock, afterMs, [this] { view.refresh(); });
        view.refresh();
        saveShots(view, folder, name);
    }
};

// Every colour, the Joker, stones, a selected chicken and a walk with footprints.
void boardScene(const QString &folder) {
    Scene s;
    MainWindowCore &f = s.form;
    for (int cell = 0; cell < kCells; ++cell) {
        if (f.board[cell] != code::Stone) {
            f.board[cell] = code::Empty;
            f.cellPanels[cell].clear();
        }
    }
    const int cells[] = {11, 12, 13, 14, 15, 16, 17, 18, 21, 22};
    for (int16_t colour = 0; colour <= 9; ++colour) {
        f.board[cells[colour]] = colour;
        f.cellPanels[cells[colour]].show(pictures::resting(colour));
    }
    f.score = 650;
    f.scoreLabel.caption = QStringLiteral("650");
    f.drawNextThree();
    s.save(folder, QStringLiteral("all-colours"), 1200);
    f.presses().press(22, MainWindowCore::kLeftButton);
    s.save(folder, QStringLiteral("selected"), 250);
    f.presses().press(88, MainWindowCore::kLeftButton);
    s.save(folder, QStringLiteral("walking"), 900);
}

// A line of five dancing, with its points on the bonus label; in a window
// `grown` times the board's own size, where the art is rendered at the
// window's scale.
void scoringScene(const QString &folder, const QString &name, qreal grown = 1) {
    Scene s;
    s.view.resize(s.view.size() * grown);
    MainWindowCore &f = s.form;
    for (int cell : {60, 61, 62, 63, 75}) {
        f.board[cell] = 0;
        f.cellPanels[cell].show(pictures::resting(0));
    }
    f.presses().press(75, MainWindowCore::kLeftButton);
    f.presses().press(64, MainWindowCore::kLeftButton);
    s.save(folder, name, 900);
}

// A new 500-point level: the clean time's banner and countdown.
void cleanTimeScene(const QString &folder) {
    Scene s;
    s.form.score = 510;
    s.form.scoreLabel.caption = QStringLiteral("510");
    s.form.drop().dropNextThree();
    s.save(folder, QStringLiteral("clean-time-opening"), 1500);
    s.save(folder, QStringLiteral("clean-time-middle"), 3000);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    boardScene(folder);
    scoringScene(folder, QStringLiteral("scoring"));
    cleanTimeScene(folder);
    scoringScene(folder, QStringLiteral("scaled-scoring"), 1.37);
    secondaryWindowScenes(folder);
    return 0;
}
