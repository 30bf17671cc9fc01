// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/main_window_panels.h"

#include <algorithm>

// The pointers are gathered in the designed order, then ordered by z.
std::vector<const Panel *> MainWindowPanels::panels() const {
    std::vector<const Panel *> list;
    auto add = [&list](const auto &group) {
        for (const Panel &panel : group)
            list.push_back(&panel);
    };
    add(cellPanels);
    for (size_t i = 0; i < statisticsPanels.size(); ++i) {
        // Each label is pushed right after its own panel, so it comes after the panel that holds
        // it.
        list.push_back(&statisticsPanels[i]);
        list.push_back(&statisticsLabels[i]);
    }
    for (const Panel *panel : {&scoreLabel, &bonusLabel, &redrawButton})
        list.push_back(panel);
    add(queuePanels);
    add(stockPictures);
    add(stockCounters);
    for (const Panel *panel :
         {&cleanTimeCountdown, &englishTitle, &serbianTitle, &cheatMark, &focusHolder, &cleanTimeBanner})
        list.push_back(panel);
    // A stable sort keeps the push order among equal z. If only redrawButton had z -1 and the rest
    // 0, it alone would move to the front.
    std::stable_sort(list.begin(), list.end(), [](const Panel *a, const Panel *b) { return a->z < b->z; });
    return list;
}
