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
    explicit Pilot(frmInv &inv) : inv_(inv) {}

    void act() {
        if (inv_.Timer5->enabled())
            return;
        const int now = inv_.Image1.geometry.left();
        const int next = std::clamp(bestPlace(now), now - kStride, now + kStride);
        inv_.Form_MouseMove(next + kHalfShip);
        if (!inv_.Shape1.visible)
            inv_.Form_MouseDown(0, 0);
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
        int hi = inv_.clientSize().width() - kShip;
        int aim = now;
        int nearest = 1'000'000;
        for (int i = 1; i <= frmInv::kInvaders; ++i) {
            const QRect s = inv_.imgStoj[i].geometry;
            if (inv_.imgStoj[i].visible) {
                if (s.left() <= now)
                    lo = std::max(lo, s.left() + kShip);
                else
                    hi = std::min(hi, s.left() - kShip);
            }
            const int under = inv_.Img[i].geometry.center().x() - kHalfShip;
            if (inv_.Img[i].visible && std::abs(under - now) < nearest) {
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
        for (int i = 1; i <= frmInv::kInvaders; ++i)
            if (inv_.imgDole[i].visible && std::abs(inv_.imgDole[i].geometry.left() - place) < kShip + 4)
                return true;
        return false;
    }

    frmInv &inv_;
};

using WholeLevelTest = InvadersFixture;

TEST_F(WholeLevelTest, APlayerClearsTheFirstLevelsOnTheVirtualClock) {
    Pilot pilot(*inv);
    for (int16_t level = 2; level <= 3; ++level) {
        for (int ms = 0; inv->curLevel < level && ms < 120'000; ms += 20) {
            pilot.act();
            clock.advance(20);
        }
        ASSERT_EQ(inv->curLevel, level) << "lives lost: " << inv->lostLives << ", at " << clock.now() << " ms";
        EXPECT_EQ(inv->Picture1.caption, "  Level " + QString::number(level));
    }
    EXPECT_TRUE(host.messages.empty()) << "no game over on the way";
    EXPECT_EQ(inv->Timer1->interval(), 190);
}

} // namespace
