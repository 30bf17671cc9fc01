// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keywords.h"
#include "commands/main_commands.h"
#include "game/hall_of_fame.h"
#include "main_window/main_window_core.h"
#include "platform/development_mode.h"
#include "platform/host.h"

namespace {

constexpr int16_t kCheatStock = 999;
constexpr int32_t kDevelopmentPoints = 500;

} // namespace

void MainCommands::loadKeywords() { keywords_.load(keyword::table()); }

void MainCommands::windowLoaded() {
    loadKeywords();
    setLanguage(form_.language);
}

// Every character typed over the window: the words found in the last few
// characters act at once, and the buffer starts afresh after each.
void MainCommands::keyTyped(QChar c) {
    const int match = keywords_.type(c);
    Host &host = form_.services().host;

    switch (match) {
    case keyword::English:
    case keyword::Serbian:
        keywords_.clear();
        setLanguage(match == keyword::English ? lang::English : lang::Serbian);
        break;
    case keyword::Chicks:
    case keyword::Chicken:
        keywords_.clear();
        host.showModal(Host::Window::Greeting);
        break;
    case keyword::SuperChick:
        keywords_.clear();
        form_.giveCheatStock(kCheatStock);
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

    form_.showCheatMark();
}

void MainCommands::developmentWord(int match) {
    HallOfFame *hall = form_.hallOfFame();
    switch (match) {
    case keyword::AddPoints:
        keywords_.clear();
        form_.addDevelopmentPoints(kDevelopmentPoints);
        break;
    case keyword::CleanTimeShow:
        // The countdown and its banner, without the clean time itself or its jingle.
        keywords_.clear();
        form_.cleanTimer().showCleanTimeBanner();
        break;
    case keyword::PlusTen:
        // A flourish only: the points pending stay what they were.
        keywords_.clear();
        form_.showBonus(QStringLiteral("+10"));
        break;
    case keyword::RankQ5:
        keywords_.clear();
        form_.markCheated();
        if (hall)
            hall->fillTestHall();
        break;
    case keyword::Blinker:
        keywords_.clear();
        if (repaint)
            repaint();
        break;
    case keyword::Drum:
        keywords_.clear();
        form_.autoPlay().toggleAutoPlay();
        break;
    case keyword::Gala:
        keywords_.clear();
        form_.demonstration().toggleDemonstration();
        break;
    default:
        if (match >= keyword::RankQ1 && match <= keyword::RankQ4) {
            keywords_.clear();
            form_.markCheated();
            if (hall)
                hall->raiseScoreToRank(match - keyword::RankQ1 + 1);
        }
        break;
    }
}

void MainCommands::clearCells(int16_t colour, bool everything) {
    keywords_.clear();
    form_.clearChickens(colour, everything);
}
