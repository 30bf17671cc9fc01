// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/main_window_menus.h"
#include "platform/panel.h"

#include <QString>

#include <array>
#include <vector>

// The panels, labels and menus of the main window, as plain state the window
// paints.
struct MainWindowPanels : MainWindowMenus {
    QString caption;                     // the window's caption, also the title of its message boxes
    std::array<Panel, 101> cellPanels{}; // 0..99 the cells; 100 the carried chicken (never shown)
    std::array<Panel, 3> queuePanels{};
    std::array<Panel, 9> statisticsPanels{};
    std::array<Panel, 9> statisticsLabels{}; // inside statisticsPanels
    Panel scoreLabel;
    Panel bonusLabel;
    Panel redrawButton;
    std::array<Panel, 3> stockPictures{};
    std::array<Panel, 3> stockCounters{};
    Panel cleanTimeCountdown;
    Panel cleanTimeBanner;
    Panel englishTitle;
    Panel serbianTitle;
    Panel cheatMark;
    Panel focusHolder; // only takes the keyboard focus; lies outside the client area

    // Every panel of the window in its designed drawing order (the carrier
    // included); `Panel::z` moves a panel before or behind the others.
    std::vector<const Panel *> panels() const;
};
