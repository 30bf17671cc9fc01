// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/main_window_menus.h"
#include "platform/panel.h"

#include <QString>

#include <array>
#include <vector>

// The panels, labels and menus of the main window, as plain state the window
// paints. Names are the controls' own.
struct Form1Controls : Form1Menus {
    QString caption;                // the window's caption, also the title of its message boxes
    std::array<Panel, 101> Polje{}; // 0..99 the cells; 100 the carried chicken (never shown)
    std::array<Panel, 3> NextP{};
    std::array<Panel, 9> picStat{};
    std::array<Panel, 9> labStat{}; // inside picStat
    Panel labScore;
    Panel labPlus;
    Panel cmdRnd;
    std::array<Panel, 3> picTegla{};
    std::array<Panel, 3> Alat{};
    Panel labCTime;
    Panel lblSuper;
    Panel picNaslov0;
    Panel picNaslov1;
    Panel imgLaze;
    Panel cmdTmp; // only takes the keyboard focus; lies outside the client area

    // Every panel of the window in its designed drawing order (the carrier
    // included); `Panel::z` moves a panel before or behind the others.
    std::vector<const Panel *> panels() const;
};
