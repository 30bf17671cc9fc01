// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/window_texts.h"
#include "main_window/main_window_core.h"
#include "platform/development_mode.h"

#include <vector>

MainCommands::MainCommands(MainWindowCore &form) : form_(form) {}

void MainCommands::setLanguage(int16_t n) {
    // The captions are read in the new language: its translation comes first.
    form_.useLanguage(n);
    std::vector<ItemCaption> items;
    for (const window_texts::MenuCaption &row : window_texts::menuCaptions())
        items.push_back({row.group, row.index, window_texts::caption(row)});
    for (int slot = 0; slot < kSlots; ++slot) {
        items.push_back({MenuGroup::SaveGame, slot, window_texts::slotCaption(slot)});
        items.push_back({MenuGroup::LoadGame, slot, window_texts::slotCaption(slot)});
    }
    form_.setLanguage(n, window_texts::windowCaption(), items);
}

// Developers switch the language with a click on the window's surface.
void MainCommands::surfaceClicked() {
    if (!form_.services().development.active())
        return;
    setLanguage(form_.language == lang::English ? lang::Serbian : lang::English);
}
