// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answering_host.h"
#include "app/game_program.h"

#include <QApplication>

// Opens the main window as the program does and lets it play by itself.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    AnsweringHost host;
    GameProgram program(host);
    program.start();
    program.form().autoPlayTimer->setEnabled(true);
    return app.exec();
}
