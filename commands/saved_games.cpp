// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/saved_game_form.h"
#include "commands/window_texts.h"
#include "game/form1.h"
#include "platform/host.h"
#include "platform/random_source.h"

namespace {

bool confirmed(Form1 &form, const window_texts::Text &question) {
    return form.services().host.messageBox(form.caption, question.in(form.language), Host::Buttons::YesNo,
                                           Host::Icon::None) == Host::Answer::Yes;
}

} // namespace

// The slot is written as one operation: a refused write leaves every key of
// it as it was, so a slot is never half one game and half another.
void MainCommands::SaveGame(const QString &xGame) {
    if (!confirmed(form_, window_texts::kOverwriteQuestion))
        return;
    if (!writeAll(form_.services().settings, xGame, saved_game::values(form_)))
        form_.services().host.messageBox(form_.caption, window_texts::kNotSaved.in(form_.language), Host::Buttons::Ok,
                                         Host::Icon::Warning);
}

void MainCommands::LoadGame(const QString &xGame) {
    const saved_game::Stored stored = saved_game::read(form_.services().settings, xGame);
    if (!confirmed(form_, window_texts::kCancelQuestion) || stored.saved == 0)
        return;

    // Nothing of the old board goes on: its walk, flashes, removal, automatic
    // play and clean time end here.
    form_.cancelBoardWork();
    form_.SetNewGame();

    form_.gameId = stored.gameId;
    form_.laze = stored.laze;
    form_.imgLaze.visible = form_.laze > 0;
    form_.gameOver = 0;

    for (int cell = 0; cell < kCells; ++cell) {
        const int16_t c = stored.cells[cell];
        form_.board[cell] = c;
        form_.superKind[cell] = power::None;
        Panel &panel = form_.Polje[cell];
        panel.animated = false;
        if (isChicken(c))
            panel.show(pictures::OrgImage(c));
        else
            panel.clear();
    }
    std::copy(stored.stones.begin(), stored.stones.end(), form_.stones.begin());
    form_.CrtajKamenje();

    form_.services().random.Randomize();
    form_.moveState = move_state::Resting;

    form_.Score = stored.score;
    form_.labScore.caption = QString::number(form_.Score);
    for (int colour = 0; colour < code::Colours; ++colour) {
        form_.placedCount[colour] = stored.placedCount[colour];
        form_.labStat[colour].caption = QString::number(stored.placedCount[colour]);
    }
    form_.placedTotal = stored.placedTotal;
    form_.CalcOnBoard();
    for (int k = 0; k < power::Kinds; ++k) {
        form_.superStock[k] = stored.superStock[k];
        form_.Alat[k].caption = QString::number(stored.superStock[k]);
    }
    form_.cleanLevel = stored.cleanLevel;

    // A loaded game starts with three fresh chickens.
    form_.Napuni3();
    form_.Prebaci3([this] { form_.Napuni3(); });
}

void MainCommands::mnuSaveGame_Click(int index) {
    const QString section = saved_game::section(index);
    if (!section.isEmpty())
        SaveGame(section);
}

void MainCommands::mnuLoadGame_Click(int index) {
    const QString section = saved_game::section(index);
    if (!section.isEmpty())
        LoadGame(section);
}
