#include "game/form1.h"

namespace {

constexpr int16_t kCleanTicks = 100; // ten seconds of SuperTimer

} // namespace

// Run by the drop before it drops anything. Every new level of 500 banked
// points earns a clean time below 2700 points; from there on only the levels
// of 1000 do. A level passed without one is not made up later.
bool Form1::StartCleanTime() {
    const auto level = static_cast<int16_t>(Score / 500);
    if (level <= cleanLevel)
        return false;
    cleanLevel = level;
    if (level % 2 != 0 && Score >= 2700)
        return false;

    cleanTime = kTrue;
    cleanTicks = 0;
    SuperTimer->setEnabled(true);
    lblSuper.show(pictures::lblSuperIn());
    lblSuper.visible = true;
    lblSuper.animated = true;
    playSound(122);
    return true;
}

void Form1::SuperTimer_Timer() {
    // The end drops, and a drop may end the game and ask; a tick arriving
    // meanwhile must not count again or end the clean time twice.
    if (superTickRunning_)
        return;
    superTickRunning_ = true;

    for (int i = 0; i < 3; ++i) {
        picTegla[i].visible = false;
        Alat[i].visible = false;
    }
    labCTime.visible = true;
    ++cleanTicks;
    labCTime.caption = QStringLiteral("%1").arg(10 - cleanTicks / 10, 2, 10, QLatin1Char('0'));

    switch (cleanTicks) {
    case 15:
    case 85:
        lblSuper.animated = false;
        break;
    case 17:
        lblSuper.show(pictures::lblSuperMove());
        lblSuper.animated = true;
        break;
    case 87:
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
    playSound(112);
    labCTime.visible = false;
    for (int i = 0; i < 3; ++i) {
        picTegla[i].visible = true;
        Alat[i].visible = true;
    }
    SuperTimer->setEnabled(false);
    cleanTime = 0;
    lblSuper.visible = false;
    lblSuper.animated = false;
    Prebaci3();
}
