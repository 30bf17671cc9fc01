#include "game/form1.h"

#include "platform/random_source.h"

// The removal: one dance time after a line was found its chickens go.
void Form1::Timer2_Timer() {
    if (busyTimer2)
        return;
    busyTimer2 = kTrue;
    Timer2->setEnabled(false);

    for (int cell = 0; cell < kCells; ++cell) {
        if (board[cell] != code::RemovalPending)
            continue;
        board[cell] = code::Empty;
        Polje[cell].animated = false;
        Polje[cell].clear();
    }
    moveState = 0;

    // A Ghost's blast is a move that scored nothing, so the queue drops now.
    if (blastDone > 0) {
        Prebaci3(onThisBoard([this] {
            Napuni3();
            busyTimer2 = 0;
        }));
        return;
    }
    busyTimer2 = 0;
}

// The reveal of a new queue: a short wait, the three chickens arrive one per
// tick, and after a pause they settle. A re-drawn queue skips the wait.
void Form1::TimerBoja_Timer() {
    switch (revealStep) {
    case 0:
    case 1:
    case 2:
        revealStep = redrawUsed ? 3 : static_cast<int16_t>(revealStep + 1);
        return;
    case 3:
    case 4:
    case 5: {
        const int i = revealStep - 3;
        NextP[i].show(pictures::picNext(nextColours[i]));
        ++revealStep;
        return;
    }
    case 6:
    case 7:
        ++revealStep;
        return;
    case 8:
        for (int i = 0; i < kQueue; ++i)
            NextP[i].show(pictures::picNextR(nextColours[i]));
        ++revealStep;
        return;
    default:
        break;
    }
    if (redrawUsed) {
        cmdRnd.visible = false;
        cmdRnd.show(pictures::cmdRndOrg());
        cmdRnd.animated = false;
        redrawUsed = 0;
    }
    revealStep = 0;
    TimerBoja->setEnabled(false);
}

// The re-draw button replaces the queue; it stays away for the next drop.
void Form1::cmdRnd_Click() {
    services().random.Randomize();
    cmdRnd.show(pictures::cmdRndAnim());
    cmdRnd.animated = true;
    cmdRnd.frameDelay = 80;
    redrawUsed = kTrue;
    Napuni3();
    redrawReady = 0;
}

// When the bonus label's effect has run its course its points are banked.
void Form1::labPlus_EffectEnd() {
    labPlusEffect->setEnabled(false);
    Score += pendingPoints;
    pendingPoints = 0;
    labScore.caption = QString::number(Score);
    labPlus.caption.clear();
    labPlus.captionEffect = 0;
}
