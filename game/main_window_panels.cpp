// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/main_window_panels.h"

#include <algorithm>

std::vector<const Panel *> Form1Controls::panels() const {
    std::vector<const Panel *> list;
    auto add = [&list](const auto &group) {
        for (const Panel &panel : group)
            list.push_back(&panel);
    };
    add(Polje);
    for (size_t i = 0; i < picStat.size(); ++i) {
        list.push_back(&picStat[i]);
        list.push_back(&labStat[i]);
    }
    for (const Panel *panel : {&labScore, &labPlus, &cmdRnd})
        list.push_back(panel);
    add(NextP);
    add(picTegla);
    add(Alat);
    for (const Panel *panel : {&labCTime, &picNaslov0, &picNaslov1, &imgLaze, &cmdTmp, &lblSuper})
        list.push_back(panel);
    std::stable_sort(list.begin(), list.end(), [](const Panel *a, const Panel *b) { return a->z < b->z; });
    return list;
}
