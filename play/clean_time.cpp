// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "play/clean_time.h"

#include <algorithm>
#include <limits>

namespace {

// Ten seconds of cleanTimeTimer's ticks. The banner opens for the first 15 ticks,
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

CleanTime::CleanTime(Playfield &field, std::function<void()> ended) : field_(field), ended_(std::move(ended)) {}

// Every new level of 500 banked points earns a clean time below 2700
// points; from there on only the levels of 1000 do. A level passed without one is not made up later.
bool CleanTime::startCleanTime() {
    Playfield &f = field_;
    // The level is a 16-bit count; a score beyond its last level stays on it.
    const auto level =
        static_cast<int16_t>(std::min<int32_t>(f.score / kLevelPoints, std::numeric_limits<int16_t>::max()));
    if (level <= f.cleanLevel)
        return false;
    f.cleanLevel = level;
    if (level % 2 != 0 && f.score >= kEvenLevelsFrom)
        return false;

    f.cleanTime = kTrue;
    showCleanTimeBanner();
    f.playSound(sounds::CleanJingle);
    return true;
}

void CleanTime::showCleanTimeBanner() {
    Playfield &f = field_;
    f.cleanTicks = 0;
    f.cleanTimeTimer->setEnabled(true);
    f.cleanTimeBanner.show(pictures::bannerOpening());
    f.cleanTimeBanner.visible = true;
    f.cleanTimeBanner.animated = true;
}

void CleanTime::cleanTimeTick() {
    Playfield &f = field_;
    // The end drops, and a drop may end the game and ask; a tick arriving
    // meanwhile must not count again or end the clean time twice.
    if (superTickRunning_)
        return;
    superTickRunning_ = true;

    for (int i = 0; i < power::Kinds; ++i) {
        f.stockPictures[i].visible = false;
        f.stockCounters[i].visible = false;
    }
    f.cleanTimeCountdown.visible = true;
    ++f.cleanTicks;
    const int secondsLeft = kCleanTicks / kTicksPerSecond - f.cleanTicks / kTicksPerSecond;
    f.cleanTimeCountdown.caption = QStringLiteral("%1").arg(secondsLeft, 2, 10, QLatin1Char('0'));

    switch (f.cleanTicks) {
    case kBannerOpened:
    case kBannerStops:
        f.cleanTimeBanner.animated = false;
        break;
    case kBannerSwings:
        f.cleanTimeBanner.show(pictures::bannerSwinging());
        f.cleanTimeBanner.animated = true;
        break;
    case kBannerCloses:
        f.cleanTimeBanner.show(pictures::bannerClosing());
        f.cleanTimeBanner.animated = true;
        break;
    default:
        break;
    }

    if (f.cleanTicks >= kCleanTicks)
        endCleanTime();
    superTickRunning_ = false;
}

// The drop postponed by the clean time happens now; the queue it drops stays
// on show until the next drop, so no new queue is drawn.
void CleanTime::endCleanTime() {
    Playfield &f = field_;
    f.playSound(sounds::Click);
    closeCleanTime();
    ended_();
}

// The countdown and the banner go, the stock comes back.
void CleanTime::closeCleanTime() {
    Playfield &f = field_;
    f.cleanTimeCountdown.visible = false;
    for (int i = 0; i < power::Kinds; ++i) {
        f.stockPictures[i].visible = true;
        f.stockCounters[i].visible = true;
    }
    f.cleanTimeTimer->setEnabled(false);
    f.cleanTime = 0;
    f.cleanTimeBanner.visible = false;
    f.cleanTimeBanner.animated = false;
}
