// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "support/fake_services.h"
#include "windows/help/help_window.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// The help texts as the player must read them, every line ended by CR LF.
const char kEnglishText[] = "Align five or more chicken of the same color\r\n"
                            "in vertical, horizontal or diagonal lines. \r\n"
                            "\r\n"
                            "Mouse left button click\r\n"
                            "    - Select chicken or target field\r\n"
                            "Mouse right button click\r\n"
                            "    - Select super chicken\r\n"
                            "    - Click again to rotate through super chicken\r\n"
                            "\r\n"
                            "SCORING:\r\n"
                            "\r\n"
                            "5 in line - 10\r\n"
                            "6 in line - 15\r\n"
                            "7 in line - 20\r\n"
                            "8 in line - 30\r\n"
                            "9 in line - 40\r\n"
                            "10 in line - 50\r\n"
                            "\r\n"
                            "BONUS\r\n"
                            "\r\n"
                            "Build several lines in consecutive turns\r\n"
                            "to get the bonus. The first line scores\r\n"
                            "as usual, the second is doubled,\r\n"
                            "the third is tripled and so on.\r\n"
                            "\r\n"
                            "CLEAN TIME:\r\n"
                            "\r\n"
                            "After every 500 points you collected,\r\n"
                            "you got 10 seconds clear time, click\r\n"
                            "on any chicken to remove it from board.\r\n"
                            "\r\n"
                            "SUPER CHICKEN:\r\n"
                            "\r\n"
                            "JOKER\r\n"
                            "     Multicolor chicken\r\n"
                            "PILOT\r\n"
                            "     Pilot jumps over other chicken.\r\n"
                            "     Target: Empty field\r\n"
                            "GHOST\r\n"
                            "     Ghost jumps over other chicken.\r\n"
                            "     Removes all chicken around.\r\n"
                            "     Target: Empty or chicken field\r\n"
                            "BOXER\r\n"
                            "     Boxer makes his path through chicken.\r\n"
                            "     Removes all chicken on it's path.\r\n"
                            "     Target: Empty or chicken field\r\n"
                            "\r\n"
                            "\r\n"
                            "CHEAT MODE KEYWORDS:\r\n"
                            "\r\n"
                            "SUPERCHICK\r\n"
                            "CLEARALL\r\n"
                            "CLEAR1, CLEAR2, CLEAR3, CLEAR4\r\n"
                            "CLEAR5, CLEAR6, CLEAR7, CLEAR8\r\n";

// Trailing spaces at the ends of some lines are part of the expected text, because every line is
// compared exactly. This text has 55 lines against the English 54, because its clearing section
// takes four lines instead of three.
const char kSerbianText[] = "Poredjaj pet ili vise pilica iste boje\r\n"
                            "vertikalno, horizontalno ili dijagonalno. \r\n"
                            "\r\n"
                            "Klik levim tasterom misa\r\n"
                            "    - Selekcija pileta ili praznog polja\r\n"
                            "Klik desnim tasterom misa\r\n"
                            "    - Selekcija super pilica\r\n"
                            "    - Klikni vise puta da bi rotirao super pilice\r\n"
                            "\r\n"
                            "BODOVANJE:\r\n"
                            "\r\n"
                            "5 u redu - 10\r\n"
                            "6 u redu - 15\r\n"
                            "7 u redu - 20\r\n"
                            "8 u redu - 30\r\n"
                            "9 u redu - 40\r\n"
                            "10 u redu - 50\r\n"
                            "\r\n"
                            "BONUS\r\n"
                            "\r\n"
                            "Ako napravis nekoliko linija pilica za redom\r\n"
                            "dobijes bonus. Prva linija se boduje \r\n"
                            "standardno, druga se duplira,\r\n"
                            "treca - puta 3, i tako dalje.\r\n"
                            "\r\n"
                            "BRISANJE:\r\n"
                            "\r\n"
                            "Posle svakih 500 poena koje sakupis,\r\n"
                            "dobijes 10 sekundi da pobrises pilice. \r\n"
                            "Klikni na bilo koje pile \r\n"
                            "i ono ce biti obrisano sa table.\r\n"
                            "\r\n"
                            "SUPER DAZURA:\r\n"
                            "\r\n"
                            "DZOKER\r\n"
                            "     Zamenjuje pile bilo koje boje\r\n"
                            "PILOT\r\n"
                            "     Pilot moze da preskoci pilice.\r\n"
                            "     Moze da doskoci samo na prazno polje.\r\n"
                            "DUH\r\n"
                            "     Duh moze da preskoci pilice.\r\n"
                            "     Kad doskoci rastera pilice oko sebe.\r\n"
                            "     Moze da doskoci na bilo koje polje.\r\n"
                            "BOKSER\r\n"
                            "     Bokser ce napraviti prolaz kroz pilice.\r\n"
                            "     Obrisace sve pilice na svom putu.\r\n"
                            "     Moze da doskoci na bilo koje polje.\r\n"
                            "\r\n"
                            "\r\n"
                            "RECI ZA VARANJE:\r\n"
                            "\r\n"
                            "SUPERCHICK\r\n"
                            "CLEARALL\r\n"
                            "CLEAR1, CLEAR2, CLEAR3, CLEAR4\r\n"
                            "CLEAR5, CLEAR6, CLEAR7, CLEAR8\r\n";

// Help texts for the window are read in whichever language the translation holds when it is built
// and opened.
class HelpWindowTest : public ::testing::Test, protected FakeServices {
protected:
    // The language is set before the window is constructed, so the window picks up that language's
    // texts.
    void open(int16_t language = lang::English) {
        translation.setLanguage(language);
        help = std::make_unique<HelpWindow>(services);
        help->open();
    }
    // The window is destroyed in TearDown, before the fixture's members and bases go away.
    void TearDown() override { help.reset(); }
    // Counts the pictures whose animated flag is set, from 0 up to all 13.
    int animatedCount() const {
        int count = 0;
        for (const Panel &picture : help->chickenPictures)
            count += picture.animated ? 1 : 0;
        return count;
    }

    std::unique_ptr<HelpWindow> help;
};

// The keys of the board and the menus' shortcuts follow the help text.
constexpr const char *kEnglishKeys = "\r\n"
                                     "KEYBOARD:\r\n"
                                     "\r\n"
                                     "Arrows - move the cursor over the board\r\n"
                                     "Space or Enter - as the left mouse button\r\n"
                                     "Shift+Space or Shift+Enter\r\n"
                                     "    - as the right mouse button\r\n"
                                     "F2, F3, F4 - give the chicken under the cursor\r\n"
                                     "    the Pilot, the Ghost, the Boxer\r\n"
                                     "F5 - re-draw the next three\r\n"
                                     "F1 - this help\r\n"
                                     "Ctrl+Q - exit\r\n";
// The Serbian key help, which is appended after the Serbian help text.
constexpr const char *kSerbianKeys = "\r\n"
                                     "TASTATURA:\r\n"
                                     "\r\n"
                                     "Strelice - pomeraju kursor po tabli\r\n"
                                     "Razmak ili Enter - kao levi taster misa\r\n"
                                     "Shift+Razmak ili Shift+Enter\r\n"
                                     "    - kao desni taster misa\r\n"
                                     "F2, F3, F4 - piletu pod kursorom daju\r\n"
                                     "    Pilota, Duha, Boksera\r\n"
                                     "F5 - ponovo izvuci sledeca tri\r\n"
                                     "F1 - ovo uputstvo\r\n"
                                     "Ctrl+Q - kraj\r\n";

TEST_F(HelpWindowTest, TextsFollowTheLanguageTheWindowOpensIn) {
    struct Case {
        int16_t language;
        const char *text;
        int lines;
        const char *keys;
        const char *caption, *close;
        std::array<const char *, 4> names;
    };
    // The line counts are those of kEnglishText (54) and kSerbianText (55).
    const Case cases[] = {
        {lang::English, kEnglishText, 54, kEnglishKeys, "  Help", "Close", {"Joker", "Pilot", "Ghost", "Boxer"}},
        {lang::Serbian, kSerbianText, 55, kSerbianKeys, "  Uputstvo", "Zatvori", {"Dzoker", "Pilot", "Duh", "Bokser"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        help.reset();
        open(c.language);
        // The help text stands whole before the keys. Compared line by line
        // first, so a failure names the line.
        const QString text = QString::fromLatin1(c.text);
        // The text ends with CR LF, so the split gives one empty part at the end. English gives 54
        // lines plus that empty part, 55 parts in all.
        const QStringList expected = text.split("\r\n");
        // left(text.size()) keeps only the part of the box that should match the help text,
        // leaving out the keys section appended after it.
        const QStringList shown = help->textBox.text.left(text.size()).split("\r\n");
        ASSERT_EQ(shown.size(), c.lines + 1) << "every line ends with CR LF, the last one too";
        for (int i = 0; i < c.lines; ++i)
            EXPECT_EQ(shown[i], expected[i]) << "line " << i + 1;
        // The box must hold exactly the help text followed by the keys section, with nothing else.
        EXPECT_EQ(help->textBox.text, text + QString::fromLatin1(c.keys));

        EXPECT_EQ(help->caption, c.caption);
        EXPECT_EQ(help->closeButton.caption, c.close);
        // Pictures 9 to 12 carry the four super-chicken names, in Joker, Pilot, Ghost, Boxer
        // order.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(help->chickenPictures[9 + i].caption, c.names[i]);
        // The nine row pictures carry no caption at all.
        for (int i = 0; i < 9; ++i)
            EXPECT_TRUE(help->chickenPictures[i].caption.isEmpty());
    }
}

TEST_F(HelpWindowTest, TheTextIsReadOnlyWithTheCaretAfterItsLastCharacter) {
    open();
    EXPECT_TRUE(help->textBox.readOnly);
    // The caret sits at text.size(), just past the last character.
    EXPECT_EQ(help->textBox.caret, help->textBox.text.size());
}

TEST_F(HelpWindowTest, TheRowShowsTheNineWalkingColoursAndTheColumnTheFourSuperChickens) {
    open();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The row steps 40 pixels at a time. Picture 0 starts at x = 10 and picture 8 at x = 330,
        // each 40 by 40.
        EXPECT_EQ(help->chickenPictures[i].geometry, QRect(10 + 40 * i, 10, 40, 40));
        EXPECT_EQ(help->chickenPictures[i].picture, pictures::walking(i));
        EXPECT_EQ(help->chickenPictures[i].frames(), pictures::walking(i).frames);
    }
    // Pictures 9 to 12 take the resting pictures for these codes, in this order.
    const int codes[] = {9, 10, 20, 30};
    for (int i = 9; i < 13; ++i) {
        SCOPED_TRACE(i);
        // The column steps 41 pixels at a time. Picture 9 starts at y = 50 and picture 12 at y =
        // 173, each 85 by 41.
        EXPECT_EQ(help->chickenPictures[i].geometry, QRect(10, 50 + 41 * (i - 9), 85, 41));
        EXPECT_EQ(help->chickenPictures[i].picture, pictures::resting(codes[i - 9]));
        EXPECT_EQ(help->chickenPictures[i].frames(), pictures::resting(codes[i - 9]).frames);
    }
    // All 13 pictures start out visible, even before their animation begins.
    for (const Panel &picture : help->chickenPictures)
        EXPECT_TRUE(picture.visible);
}

TEST_F(HelpWindowTest, TextFrameButtonAndWindowStandWhereTheWindowLaysThemOut) {
    open();
    // Text from the left of im(3) to the right of im(8), 20 above im(10), six pictures high.
    EXPECT_EQ(help->textBox.geometry, QRect(130, 71, 240, 240));
    // The frame's top-left sits 10 pixels left of the box and 3 pixels above it, with a 5-pixel
    // grey border.
    EXPECT_EQ(help->textFrame.geometry, QRect(120, 68, 249, 246));
    EXPECT_EQ(help->textFrame.borderWidth, 5);
    EXPECT_EQ(help->textFrame.borderColor, 0xffc0c0c0u);
    // Outer size 394 x 351, less the border and the title bar.
    EXPECT_EQ(help->clientSize, QSize(394 - 6, 351 - 26));
    EXPECT_EQ(help->closeButton.geometry.left(), 10);
    // bottom() + 1 is the button's exclusive bottom edge, which must sit 5 pixels above the
    // client's bottom, at 320.
    EXPECT_EQ(help->closeButton.geometry.bottom() + 1, help->clientSize.height() - 5);
    // Picture 12 ends at y = 222, so the button's top must lie below that.
    EXPECT_GT(help->closeButton.geometry.top(), help->chickenPictures[12].geometry.bottom()) << "below the column";
}

TEST_F(HelpWindowTest, TheThirteenPicturesStartOneBy100MsApartAndTheTimerThenStops) {
    open();
    EXPECT_EQ(animatedCount(), 0);
    // The start timer is already running when the window opens, with nothing animated yet.
    EXPECT_TRUE(help->startTimer->enabled());
    for (int k = 1; k <= 13; ++k) {
        SCOPED_TRACE(k);
        // Picture k starts at exactly k × 100 ms. At 99 ms past the previous start only k − 1 are
        // animated, and one millisecond later k are. The thirteenth starts at 1300 ms.
        clock.advance(99);
        EXPECT_EQ(animatedCount(), k - 1);
        clock.advance(1);
        EXPECT_EQ(animatedCount(), k);
        EXPECT_TRUE(help->chickenPictures[k - 1].animated) << "in order, im(0) first";
    }
    // Once nextToStart reaches 13, the start timer turns itself off.
    EXPECT_FALSE(help->startTimer->enabled());
    EXPECT_EQ(help->nextToStart, 13);
    // Another second starts nothing further and stops nothing, so all 13 stay animated.
    clock.advance(1000);
    EXPECT_EQ(animatedCount(), 13);
}

} // namespace
