/*
 * Starts a game on Form1 from a clean board. SetNewGame resets the modes, timers and bonus state
 * and reseeds the random source; NewGame builds on it by stopping what still moves, clearing every
 * cell and its Polje panel, placing the five stones, and zeroing the score, statistics and stock.
 * Napuni3 then fills nextColours and restarts the reveal on TimerBoja; CrtajKamenje and IsKamen
 * draw and test the stones from the `stones` list.
 */
#include "game/form1.h"

#include "game/layout.h"
#include "platform/random_source.h"

#include <cmath>

namespace {

// Stone areas: the centre block, then one short stretch of each edge.
int16_t drawCentreStone(RandomSource &random) {
    // Redraws until the cell lies in rows 3..6 and columns 3..6: 45 is kept, while 47 fails on its
    // column 7.
    for (;;) {
        const int c = Fix(random.Rnd() * 99);
        if (c >= 30 && c <= 69 && c % 10 >= 3 && c % 10 <= 6)
            return static_cast<int16_t>(c);
    }
}

} // namespace

void Form1::SetNewGame() {
    lastNext = 2;
    idleTicks = 0;
    Timer4->setEnabled(false);
    showMode = 0;
    mnuOptions[4].checked = false;
    cleanLevel = 0;
    cleanTime = 0;
    labPlus.caption.clear();
    labPlus.captionEffect = 0;
    labPlusEffect->setEnabled(false);
    pendingPoints = 0;
    streak = 0;
    laze = 0;
    imgLaze.visible = false;
    gameOver = 0;
    services().random.Randomize();
    cmdTmp.z = -1;
    moveState = 0;
}

void Form1::NewGame() {
    // The new board replaces whatever was moving on the old one.
    stopWalk();
    cancelFlashes();
    SetNewGame();

    RandomSource &random = services().random;
    random.Randomize();
    const double t = services().clock.timeOfDay();
    const double r = Fix(random.Rnd() * 23987647);
    const double t2 = services().clock.timeOfDay();
    // Two clock readings and a random draw are mixed into the id, which is then cut to a whole
    // number.
    gameId = std::trunc(t2 + t * 1000 + r);

    for (int cell = 0; cell < kCells; ++cell) {
        Panel &panel = Polje[cell];
        panel.geometry = QRect(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        panel.visible = true;
        panel.animated = false;
        // Each cell is wiped on the board and on its panel, so the stones must be drawn after this
        // loop or it would erase them.
        panel.clear();
        board[cell] = code::Empty;
        superKind[cell] = power::None;
    }

    random.Randomize();
    stones[0] = drawCentreStone(random);
    // With an offset of 0..2, the stones land at 92..94 and 5..7. (2 + offset) * 10 starts a row,
    // and (6 + offset) * 10 - 1 ends the one above it: offset 0 gives 20 and 59.
    stones[1] = static_cast<int16_t>(92 + Fix(random.Rnd() * 3));
    stones[2] = static_cast<int16_t>(5 + Fix(random.Rnd() * 3));
    stones[3] = static_cast<int16_t>((2 + Fix(random.Rnd() * 3)) * 10);
    stones[4] = static_cast<int16_t>((6 + Fix(random.Rnd() * 3)) * 10 - 1);
    CrtajKamenje();
    cmdTmp.z = -1;

    moveState = 0;
    labScore.caption = QStringLiteral("0");
    Score = 0;
    for (int i = 0; i < 9; ++i) {
        placedCount[i] = 0;
        boardCount[i] = 0;
        labStat[i].caption = QStringLiteral("0");
    }
    placedTotal = 0;
    onBoard = 0;
    for (int i = 0; i < 3; ++i) {
        // Each power starts with one in stock, and its caption shows it.
        superStock[i] = 1;
        Alat[i].caption = QStringLiteral("1");
    }

    // The first queue drops at once; the player sees the second one.
    Napuni3();
    Prebaci3([this] { Napuni3(); });
}

void Form1::CrtajKamenje() {
    for (int i = 0; i < kStones; ++i) {
        board[stones[i]] = code::Stone;
        Polje[stones[i]].show(pictures::imgKamen());
    }
}

// Only the `stones` list is read, not the board codes.
bool Form1::IsKamen(int cell) const {
    for (int i = 0; i < kStones; ++i) {
        if (stones[i] == cell)
            return true;
    }
    return false;
}

void Form1::Napuni3() {
    // The re-draw button comes back with each queue drawn after a drop, but
    // stays away for one drop once it has been used.
    if (redrawReady != kTrue)
        redrawReady = kTrue;
    else if (redrawUsed == 0)
        cmdRnd.visible = true;

    // Below a score of 500 only colours 0..7 are drawn, and the statistic panel and label of
    // colour 8 stay hidden.
    int colours = 8;
    const bool ninthColour = Score >= 500;
    picStat[8].visible = ninthColour;
    labStat[8].visible = ninthColour;
    if (ninthColour)
        colours = 9;

    RandomSource &random = services().random;
    // A score of 4500 gives 75 + 10 * 2 = 95, so a slot turns Joker only when Fix(95 * r) is 11.
    const int jokerOdds = 75 + 10 * Fix(Score / 2000);
    for (int i = 0; i < kQueue; ++i) {
        const int c = static_cast<int>(std::floor(colours * random.Rnd()));
        const double r = random.Rnd();
        const int k = Fix(jokerOdds * r);
        // The colour is drawn even when a Joker replaces it, so every slot takes two random
        // numbers.
        nextColours[i] = static_cast<int16_t>(k == 11 ? code::Joker : c);
    }

    // Starting again from step 0 with the timer switched off and on restarts any reveal that is in
    // progress.
    revealStep = 0;
    TimerBoja->setEnabled(false);
    TimerBoja->setEnabled(true);
}
