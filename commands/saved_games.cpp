// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/saved_game_form.h"
#include "commands/window_texts.h"
#include "main_window/main_window_core.h"
#include "platform/host.h"

namespace {

bool confirmed(MainWindowCore &form, const QString &question) {
    return form.services().host.messageBox(form.caption, question, Host::Buttons::YesNo, Host::Icon::None) ==
           Host::Answer::Yes;
}

} // namespace

// The slot is written as one operation: a refused write leaves every key of
// it as it was, so a slot is never half one game and half another.
void MainCommands::saveGame(const QString &section) {
    if (!confirmed(form_, window_texts::overwriteQuestion()))
        return;
    if (!writeAll(form_.services().settings, section, saved_game::values(form_)))
        form_.services().host.messageBox(form_.caption, window_texts::notSaved(), Host::Buttons::Ok,
                                         Host::Icon::Warning);
}

void MainCommands::loadGame(const QString &section) {
    const SavedPosition saved = saved_game::read(form_.services().settings, section);
    if (!confirmed(form_, window_texts::cancelQuestion()) || saved.saved == 0)
        return;
    form_.restoreSavedGame(saved);
}

void MainCommands::saveMenuChosen(int index) {
    const QString section = saved_game::section(index);
    if (!section.isEmpty())
        saveGame(section);
}

void MainCommands::loadMenuChosen(int index) {
    const QString section = saved_game::section(index);
    if (!section.isEmpty())
        loadGame(section);
}
