// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answering_host.h"
#include "app/game_program.h"
#include "windows/invaders/invaders_window.h"
#include "windows/invaders/invaders_window_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>

#include <cmath>
#include <cstdio>

namespace {

// Flies the ship to and fro with the pointer and fires whenever it can.
void fly(InvadersWindowView &window, const QElapsedTimer &flying) {
    const double t = flying.elapsed() / 1000.0;
    const QPoint local(window.width() / 2 + static_cast<int>(std::lround(200 * std::sin(t * 1.3))),
                       window.height() - 20);
    const QPoint global = window.mapToGlobal(local);
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &click);
    }
}

// One line of what the field shows, for a player program that cannot see:
// level, lives lost, crash pause, shot in the air, the ship's left, then the
// left and top of every invader in the formation, falling and standing.
void report(const InvadersWindow &game) {
    QString line;
    QTextStream out(&line);
    out << "level " << game.currentLevel << " lost " << game.lostLives << " crash " << game.crashTimer->enabled()
        << " shot " << game.shot.visible << " ship " << game.ship.geometry.left();
    const std::pair<const char *, const std::array<Panel, InvadersWindow::kInvaders + 1> *> sets[] = {
        {"formation", &game.formation}, {"falling", &game.fallingInvaders}, {"standing", &game.standingInvaders}};
    for (const auto &[name, set] : sets) {
        out << " | " << name;
        for (int i = 1; i <= InvadersWindow::kInvaders; ++i)
            if ((*set)[i].visible)
                out << ' ' << (*set)[i].geometry.left() << ',' << (*set)[i].geometry.top();
    }
    out << '\n';
    out.flush();
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// Opens the main window and the mini-game over it, as the menu does, for a
// player on a virtual display. ZANDREL_PILOT=1 lets a pilot fly the ship
// through the pointer, for measuring what a game in full swing costs
// (bench/cpu_usage.sh); ZANDREL_FIELD_REPORT=1 prints the field every 40 ms for
// a player program (bench/play_invaders_in_xvfb.sh).
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    AnsweringHost host;
    GameProgram program(host);
    program.start();

    InvadersWindow game(program.form(), program.form().services());
    InvadersWindowView window(game, &program.view());
    game.setChanged([&window] { window.refresh(); });

    QElapsedTimer flying;
    QTimer watch;
    watch.setInterval(40);
    const bool pilot = qEnvironmentVariableIsSet("ZANDREL_PILOT");
    const bool reports = qEnvironmentVariableIsSet("ZANDREL_FIELD_REPORT");
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (pilot)
            fly(window, flying);
        if (reports)
            report(game);
    });

    QTimer::singleShot(0, [&] {
        game.open();
        window.refresh();
        flying.start();
        if (pilot || reports)
            watch.start();
        window.exec();
        game.close();
        QApplication::quit();
    });
    return app.exec();
}
