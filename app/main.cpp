// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_program.h"
#include "app/secondary_windows.h"
#include "platform/qt_host.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zandrel Redid"));
    QApplication::setApplicationName(QStringLiteral("Zandrel Redid"));
    // Lets the desktop match the window with the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZANDREL_APP_ID));

    QtHost host;
    GameProgram program(host);
    host.setOwner(&program.view());
    registerSecondaryWindows(host, program.form(), program.hall());
    program.start();
    return app.exec();
}
