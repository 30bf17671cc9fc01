// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keywords.h"
#include "commands/main_commands.h"
#include "game/form1.h"
#include "game/hall_of_fame.h"
#include "game/saturating.h"
#include "platform/development_mode.h"
#include "platform/host.h"

namespace {

constexpr int16_t kCheatStock = 999;
constexpr int32_t kDevelopmentPoints = 500;

} // namespace

void MainCommands::LoadKeywords() { keywords_.load(keyword::table()); }

// Every character typed over the window: the words found in the last few
// characters act at once, and the buffer starts afresh after each.
void MainCommands::Form_KeyPress(QChar c) {
    const int match = keywords_.type(c);
    Host &host = form_.services().host;

    switch (match) {
    case keyword::English:
    case keyword::Srpski:
        keywords_.clear();
        SetLanguage(match == keyword::English ? lang::English : lang::Serbian);
        break;
    case keyword::Pile:
    case keyword::Chicken:
        keywords_.clear();
        host.showModal(Host::Window::Greeting);
        break;
    case keyword::SuperChick:
        keywords_.clear();
        form_.laze = 1;
        for (int k = 0; k < power::Kinds; ++k) {
            form_.superStock[k] = kCheatStock;
            form_.Alat[k].caption = QString::number(kCheatStock);
        }
        break;
    case keyword::ClearAll:
        clearCells(code::Empty, true);
        break;
    default:
        // The word's digit names the colour, counted from 1.
        if (match >= keyword::Clear8 && match <= keyword::Clear7)
            clearCells(static_cast<int16_t>(keywords_.keywords()[match - 1][5].digitValue() - 1), false);
        break;
    }

    // Outside development mode its words stay in the buffer and do nothing.
    if (form_.services().development.active())
        developmentWord(match);

    if (form_.laze > 0)
        form_.imgLaze.visible = true;
}

void MainCommands::developmentWord(int match) {
    HallOfFame *hall = form_.hallOfFame();
    switch (match) {
    case keyword::AddPoints:
        keywords_.clear();
        form_.Score = saturatingAdd(form_.Score, kDevelopmentPoints);
        form_.cleanTicks = 0;
        form_.labScore.caption = QString::number(form_.Score);
        break;
    case keyword::CleanTimeShow:
        // The countdown and its banner, without the clean time itself or its jingle.
        keywords_.clear();
        form_.cleanTicks = 0;
        form_.SuperTimer->setEnabled(true);
        form_.lblSuper.show(pictures::lblSuperIn());
        form_.lblSuper.visible = true;
        form_.lblSuper.animated = true;
        break;
    case keyword::PlusTen:
        // A flourish only: the points pending stay what they were.
        keywords_.clear();
        form_.labPlus.caption = QStringLiteral("+10");
        form_.labPlus.captionEffect = caption_effect::SpringOut;
        form_.labPlusEffect->setEnabled(false);
        form_.labPlusEffect->setEnabled(true);
        break;
    case keyword::RankQ5:
        keywords_.clear();
        form_.laze = 1;
        if (hall)
            hall->FillTestHall();
        break;
    case keyword::Blinker:
        keywords_.clear();
        if (repaint)
            repaint();
        break;
    case keyword::Drum:
        keywords_.clear();
        form_.Timer3->setEnabled(!form_.Timer3->enabled());
        break;
    case keyword::Gala:
        keywords_.clear();
        form_.Timer4->setEnabled(!form_.Timer4->enabled());
        form_.showMode = kTrue;
        break;
    default:
        if (match >= keyword::RankQ1 && match <= keyword::RankQ4) {
            keywords_.clear();
            form_.laze = 1;
            if (hall)
                hall->RaiseScoreToRank(match - keyword::RankQ1 + 1);
        }
        break;
    }
}

// Empties the cells of one colour, or every cell, stones included, and lets
// the next three drop.
void MainCommands::clearCells(int16_t colour, bool everything) {
    keywords_.clear();
    form_.laze = 1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!everything && form_.board[cell] != colour)
            continue;
        form_.board[cell] = code::Empty;
        form_.superKind[cell] = power::None;
        form_.Polje[cell].animated = false;
        form_.Polje[cell].clear();
    }
    form_.Prebaci3([this] { form_.Napuni3(); });
}
