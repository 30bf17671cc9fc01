// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commands/main_commands.h"
#include "game/hall_of_fame.h"
#include "support/game_fixture.h"

#include <QString>
#include <QStringList>

// Remembers what the commands asked of the hall of fame.
class RecordingHall : public HallOfFame {
public:
    void loadHall() override { calls << "LoadHall"; }
    void enterResult() override { calls << "EnterResult"; }
    void showHall() override { calls << "ShowHall"; }
    void fillTestHall() override { calls << "FillTestHall"; }
    void raiseScoreToRank(int k) override { calls << QStringLiteral("RaiseScoreToRank %1").arg(k); }
    QStringList calls;
};

// A loaded main window with its commands attached, its first drop settled and
// its board emptied (stones too), as LoadedGameFixture leaves it.
class CommandsFixture : public LoadedGameFixture {
protected:
    void SetUp() override {
        commands = std::make_unique<MainCommands>(*form);
        afterLoad = [this] { commands->windowLoaded(); };
        form->setHallOfFame(&hall);
        LoadedGameFixture::SetUp();
        hall.calls.clear();
    }
    void TearDown() override {
        LoadedGameFixture::TearDown();
        commands.reset();
    }
    void type(const QString &text) {
        for (QChar c : text)
            commands->keyTyped(c);
    }

    RecordingHall hall;
    std::unique_ptr<MainCommands> commands;
};
