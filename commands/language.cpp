// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/window_texts.h"
#include "game/form1.h"
#include "platform/development_mode.h"

MainCommands::MainCommands(Form1 &form) : form_(form) {}

void MainCommands::SetLanguage(int16_t n) {
    form_.language = n;
    if (n != lang::English && n != lang::Serbian)
        return;
    form_.picNaslov0.visible = n == lang::English;
    form_.picNaslov1.visible = n == lang::Serbian;
    form_.caption = window_texts::kWindowCaption.in(n);
    for (const window_texts::MenuCaption &row : window_texts::menuCaptions())
        form_.item(row.group, row.index).caption = row.text.in(n);
    for (int slot = 0; slot < kSlots; ++slot) {
        form_.mnuSaveGame[slot].caption = window_texts::slotCaption(slot, n);
        form_.mnuLoadGame[slot].caption = window_texts::slotCaption(slot, n);
    }
}

// Developers switch the language with a click on the window's surface.
void MainCommands::Form_Click() {
    if (!form_.services().development.active())
        return;
    SetLanguage(form_.language == lang::English ? lang::Serbian : lang::English);
}
