// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include <algorithm>
#include <limits>

namespace {

// Ten seconds of SuperTimer's ticks. The banner opens for the first 15 ticks,
// swings from the 17th, and closes from the 87th, holding still in between.
constexpr int16_t kCleanTicks = 100;
constexpr int16_t kTicksPerSecond = 10;
constexpr int16_t kBannerOpened = 15;
constexpr int16_t kBannerSwings = 17;
constexpr int16_t kBannerStops = 85;
constexpr int16_t kBannerCloses = 87;

// A new level every 500 banked points; from 2700 points only the even ones (every 1000) count.
constexpr int32_t kLevelPoints = 500;
constexpr int32_t kEvenLevelsFrom = 2700;

} // namespace

// Run by the drop before it drops anything. Every new level of 500 banked
// points earns a clean time below 2700 points; from there on only the levels
// of 1000 do. A level passed without one is not made up later.
bool Form1::StartCleanTime() {
    // The level is a 16-bit count; a score beyond its last level stays on it.
    const auto level =
        static_cast<int16_t>(std::min<int32_t>(Score / kLevelPoints, std::numeric_limits<int16_t>::max()));
    if (level <= cleanLevel)
        return false;
    cleanLevel = level;
    if (level % 2 != 0 && Score >= kEvenLevelsFrom)
        return false;

    cleanTime = kTrue;
    showCleanTimeBanner();
    playSound(sounds::CleanJingle);
    return true;
}

void Form1::showCleanTimeBanner() {
    cleanTicks = 0;
    SuperTimer->setEnabled(true);
    lblSuper.show(pictures::lblSuperIn());
    lblSuper.visible = true;
    lblSuper.animated = true;
}

void Form1::SuperTimer_Timer() {
    // The end drops, and a drop may end the game and ask; a tick arriving
    // meanwhile must not count again or end the clean time twice.
    if (superTickRunning_)
        return;
    superTickRunning_ = true;

    for (int i = 0; i < power::Kinds; ++i) {
        picTegla[i].visible = false;
        Alat[i].visible = false;
    }
    labCTime.visible = true;
    ++cleanTicks;
    const int secondsLeft = kCleanTicks / kTicksPerSecond - cleanTicks / kTicksPerSecond;
    labCTime.caption = QStringLiteral("%1").arg(secondsLeft, 2, 10, QLatin1Char('0'));

    switch (cleanTicks) {
    case kBannerOpened:
    case kBannerStops:
        lblSuper.animated = false;
        break;
    case kBannerSwings:
        lblSuper.show(pictures::lblSuperMove());
        lblSuper.animated = true;
        break;
    case kBannerCloses:
        lblSuper.show(pictures::lblSuperOut());
        lblSuper.animated = true;
        break;
    default:
        break;
    }

    if (cleanTicks >= kCleanTicks)
        endCleanTime();
    superTickRunning_ = false;
}

// The drop postponed by the clean time happens now; the queue it drops stays
// on show until the next drop, so no new queue is drawn.
void Form1::endCleanTime() {
    playSound(sounds::Click);
    closeCleanTime();
    Prebaci3();
}

// The countdown and the banner go, the stock comes back.
void Form1::closeCleanTime() {
    labCTime.visible = false;
    for (int i = 0; i < power::Kinds; ++i) {
        picTegla[i].visible = true;
        Alat[i].visible = true;
    }
    SuperTimer->setEnabled(false);
    cleanTime = 0;
    lblSuper.visible = false;
    lblSuper.animated = false;
}
