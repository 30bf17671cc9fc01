#pragma once

#include "commands/main_commands.h"
#include "support/game_fixture.h"

#include <QString>

// A loaded main window with its commands attached, its first drop settled and
// its board emptied (stones too), as LoadedGameFixture leaves it.
class CommandsFixture : public LoadedGameFixture {
protected:
    void SetUp() override {
        commands = std::make_unique<MainCommands>(*form);
        form->setCommands(commands.get());
        LoadedGameFixture::SetUp();
    }
    void TearDown() override {
        LoadedGameFixture::TearDown();
        commands.reset();
    }
    void type(const QString &text) {
        for (QChar c : text)
            commands->Form_KeyPress(c);
    }

    std::unique_ptr<MainCommands> commands;
};
