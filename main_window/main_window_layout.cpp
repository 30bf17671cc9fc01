// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/main_window_core.h"

#include "game/layout.h"

namespace {

// Captions sit on cream plates, except the bonus on wood and the countdown on its dark backdrop.
constexpr uint32_t kInk = 0xff3b2414;
constexpr uint32_t kGold = 0xffffe27a;

void place(Panel &panel, int left, int top, int width, int height, bool visible = true) {
    panel.geometry = QRect(left, top, width, height);
    panel.visible = visible;
}

} // namespace

// The designed places of the controls around the board; the cells are placed
// by the load itself.
void MainWindowCore::layOutControls() {
    cellPanels[kCarrier].geometry = QRect(0, 0, layout::kCellSize, layout::kCellSize);
    cellPanels[kCarrier].visible = false;

    for (int i = 0; i < 9; ++i) {
        // Until the load lines them up, every panel stands at the first one's place.
        place(statisticsPanels[i], 22, layout::kStatTop, 40, 45, false);
        statisticsPanels[i].show(pictures::byName(QStringLiteral("picStat_%1").arg(i)));
        place(statisticsLabels[i], 4, 0, 30, 13);
        statisticsLabels[i].parent = &statisticsPanels[i];
        statisticsLabels[i].caption = QStringLiteral("0");
        statisticsLabels[i].foreColor = kInk;
    }

    place(scoreLabel, 513, 25, 60, 16);
    scoreLabel.align = Panel::Align::Right;
    scoreLabel.bold = true;
    scoreLabel.foreColor = kInk;
    place(bonusLabel, 542, 50, 98, 27);
    bonusLabel.bold = true;
    bonusLabel.foreColor = kGold;

    place(redrawButton, 516, 86, 36, 49);
    redrawButton.show(pictures::redrawResting());

    const std::array<QPoint, 3> queue{QPoint(481, 145), QPoint(521, 145), QPoint(558, 146)};
    const std::array<int, 3> stock{471, 517, 562};
    for (int i = 0; i < 3; ++i) {
        place(queuePanels[i], queue[i].x(), queue[i].y(), 33, 20, false);
        place(stockPictures[i], stock[i], 225, 35, 37);
        stockPictures[i].show(pictures::stock(i));
        place(stockCounters[i], stock[i], 262, 35, 17);
        stockCounters[i].bold = true;
        stockCounters[i].foreColor = kInk;
    }

    place(cleanTimeCountdown, 496, 214, 77, 51, false);
    cleanTimeCountdown.bold = true;
    cleanTimeCountdown.show(pictures::byName(QStringLiteral("labCTime")));
    cleanTimeCountdown.foreColor = kGold;
    place(cleanTimeBanner, 416, 279, 238, 82, false);
    cleanTimeBanner.z = 1;
    // The opening's 25 frames are through by the time the banner settles (15 ticks).
    cleanTimeBanner.frameDelay = 60;

    place(englishTitle, 445, 361, 183, 127);
    englishTitle.show(pictures::byName(QStringLiteral("picNaslov0")));
    place(serbianTitle, 445, 361, 183, 127, false);
    serbianTitle.show(pictures::byName(QStringLiteral("picNaslov1")));

    place(cheatMark, 590, 22, 16, 16, false);
    cheatMark.show(pictures::byName(QStringLiteral("imgLaze")));

    place(focusHolder, 78, 682, 39, 19, false);

    design();
}
