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
void Form1::layOutControls() {
    Polje[kCarrier].geometry = QRect(0, 0, layout::kCellSize, layout::kCellSize);
    Polje[kCarrier].visible = false;

    for (int i = 0; i < 9; ++i) {
        // Until the load lines them up, every panel stands at the first one's place.
        place(picStat[i], 22, layout::kStatTop, 40, 45, false);
        picStat[i].show(pictures::byName(QStringLiteral("picStat_%1").arg(i)));
        place(labStat[i], 4, 0, 30, 13);
        labStat[i].parent = &picStat[i];
        labStat[i].caption = QStringLiteral("0");
        labStat[i].foreColor = kInk;
    }

    place(labScore, 513, 25, 60, 16);
    labScore.align = Panel::Align::Right;
    labScore.bold = true;
    labScore.foreColor = kInk;
    place(labPlus, 542, 50, 98, 27);
    labPlus.bold = true;
    labPlus.foreColor = kGold;

    place(cmdRnd, 516, 86, 36, 49);
    cmdRnd.show(pictures::cmdRndOrg());

    const std::array<QPoint, 3> queue{QPoint(481, 145), QPoint(521, 145), QPoint(558, 146)};
    const std::array<int, 3> stock{471, 517, 562};
    for (int i = 0; i < 3; ++i) {
        place(NextP[i], queue[i].x(), queue[i].y(), 33, 20, false);
        place(picTegla[i], stock[i], 225, 35, 37);
        picTegla[i].show(pictures::picTegla(i));
        place(Alat[i], stock[i], 262, 35, 17);
        Alat[i].bold = true;
        Alat[i].foreColor = kInk;
    }

    place(labCTime, 496, 214, 77, 51, false);
    labCTime.bold = true;
    labCTime.show(pictures::byName(QStringLiteral("labCTime")));
    labCTime.foreColor = kGold;
    place(lblSuper, 416, 279, 238, 82, false);
    lblSuper.z = 1;
    // The opening's 25 frames are through by the time the banner settles (15 ticks).
    lblSuper.frameDelay = 60;

    place(picNaslov0, 445, 361, 183, 127);
    picNaslov0.show(pictures::byName(QStringLiteral("picNaslov0")));
    place(picNaslov1, 445, 361, 183, 127, false);
    picNaslov1.show(pictures::byName(QStringLiteral("picNaslov1")));

    place(imgLaze, 590, 22, 16, 16, false);
    imgLaze.show(pictures::byName(QStringLiteral("imgLaze")));

    place(cmdTmp, 78, 682, 39, 19, false);

    design();
}
