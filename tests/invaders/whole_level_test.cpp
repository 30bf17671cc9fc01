// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "invaders_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Plays the mini-game through its mouse events as a careful player would:
// keeps under the formation, fires whenever it may, steps aside from hawks
// that fall, and never runs into (or across) one that stands.
class Pilot {
public:
    explicit Pilot(InvadersWindow &invaders) : invaders_(invaders) {}

    void act() {
        if (invaders_.crashTimer->enabled())
            return;
        const int now = invaders_.ship.geometry.left();
        const int next = std::clamp(bestPlace(now), now - kStride, now + kStride);
        invaders_.mouseMoved(next + kHalfShip);
        if (!invaders_.shot.visible)
            invaders_.mousePressed(0, 0);
    }

private:
    static constexpr int kShip = 32;
    static constexpr int kHalfShip = kShip / 2;
    static constexpr int kStride = 12; // pixels per move: a quick hand, not a jump

    // The ship's left the player heads for: under the nearest hawk of the
    // formation, inside the stretch that standing hawks leave free, away from
    // falling ones.
    int bestPlace(int now) const {
        int lo = 0;
        int hi = invaders_.clientSize().width() - kShip;
        int aim = now;
        int nearest = 1'000'000;
        for (int i = 1; i <= InvadersWindow::kInvaders; ++i) {
            const QRect s = invaders_.standingInvaders[i].geometry;
            if (invaders_.standingInvaders[i].visible) {
                if (s.left() <= now)
                    lo = std::max(lo, s.left() + kShip);
                else
                    hi = std::min(hi, s.left() - kShip);
            }
            const int under = invaders_.formation[i].geometry.center().x() - kHalfShip;
            if (invaders_.formation[i].visible && std::abs(under - now) < nearest) {
                aim = under;
                nearest = std::abs(under - now);
            }
        }
        int best = now;
        int bestDistance = 1'000'000;
        for (int place = lo; place <= hi; ++place) {
            if (underFallingHawk(place))
                continue;
            const int distance = std::abs(place - aim);
            if (distance < bestDistance) {
                best = place;
                bestDistance = distance;
            }
        }
        return best;
    }

    bool underFallingHawk(int place) const {
        for (int i = 1; i <= InvadersWindow::kInvaders; ++i)
            if (invaders_.fallingInvaders[i].visible &&
                std::abs(invaders_.fallingInvaders[i].geometry.left() - place) < kShip + 4)
                return true;
        return false;
    }

    InvadersWindow &invaders_;
};

using WholeLevelTest = InvadersFixture;

TEST_F(WholeLevelTest, APlayerClearsTheFirstLevelsOnTheVirtualClock) {
    Pilot pilot(*invaders);
    for (int16_t level = 2; level <= 3; ++level) {
        for (int ms = 0; invaders->currentLevel < level && ms < 120'000; ms += 20) {
            pilot.act();
            clock.advance(20);
        }
        ASSERT_EQ(invaders->currentLevel, level)
            << "lives lost: " << invaders->lostLives << ", at " << clock.now() << " ms";
        EXPECT_EQ(invaders->levelBar.caption, "  Level " + QString::number(level));
    }
    EXPECT_TRUE(host.messages.empty()) << "no game over on the way";
    EXPECT_EQ(invaders->formationTimer->interval(), 190);
}

} // namespace
