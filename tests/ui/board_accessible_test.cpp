// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_game_fixture.h"

#include <QAccessible>
#include <QTest>

#include <vector>

namespace {

// The accessible interface of the shown canvas is fetched once per test. Its first kCells children
// are the cells by index, and the labels and the button follow them.
class BoardAccessibleTest : public ShownGameFixture<> {
protected:
    void SetUp() override {
        ShownGameFixture::SetUp();
        board = QAccessible::queryAccessibleInterface(view->canvas());
        ASSERT_NE(board, nullptr);
    }
    // The board's child whose name starts with `name`.
    QAccessibleInterface *childNamed(const QString &name) {
        // This is a linear search by name prefix that returns the first match, or null when no
        // child's name starts with name.
        for (int i = 0; i < board->childCount(); ++i) {
            if (board->child(i)->text(QAccessible::Name).startsWith(name))
                return board->child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *board = nullptr;
};

TEST_F(BoardAccessibleTest, ACellTellsItsPlaceAndWhatStandsThere) {
    // Code 0 is red, so cell 24 shows a red chicken that also carries the Ghost power.
    put({24}, 0);
    form->superKind[24] = power::Ghost;
    put({25}, code::Joker);
    struct Case {
        int cell;
        const char *name;
    };
    // Places count from one on a ten-column board: cell 24 is 2*10+4, giving row 3, column 5, and
    // cell 99 gives row 10, column 10.
    const Case cases[] = {{24, "row 3, column 5: red chicken, Ghost"},
                          {25, "row 3, column 6: joker"},
                          {0, "row 1, column 1: empty"},
                          {99, "row 10, column 10: empty"}};
    for (const Case &c : cases) {
        QAccessibleInterface *cell = board->child(c.cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), c.name);
        EXPECT_EQ(board->indexOfChild(cell), c.cell);
        const QRect shown = cell->rect();
        // Each cell is 40 by 40 on screen. childAt at its centre must return the same child, so
        // the cell's geometry and its index agree.
        EXPECT_EQ(shown.size(), QSize(40, 40));
        EXPECT_EQ(board->childAt(shown.center().x(), shown.center().y()), cell);
    }

    // With the power cleared, selecting the cell puts "selected" where the power stood. After the
    // switch to Serbian the same cell reads in that language, so the name follows the language
    // shown when it is read.
    form->superKind[24] = power::None;
    form->presses().press(24, MainWindowCore::kLeftButton);
    EXPECT_EQ(board->child(24)->text(QAccessible::Name), "row 3, column 5: red chicken, selected");
    form->useLanguage(lang::Serbian);
    EXPECT_EQ(board->child(24)->text(QAccessible::Name), "red 3, kolona 5: crveno pile, izabrano");
}

// A screen reader speaks a label's name and nothing else: the name carries
// what the label shows.
TEST_F(BoardAccessibleTest, EverythingIsNamedWithWhatItShowsInTheLanguageShown) {
    // Row 2 holds the nine colours and a joker; cell 50 a stone.
    for (int16_t colour = 0; colour < code::Colours; ++colour)
        put({10 + colour}, colour);
    put({19}, code::Joker);
    // All six stone slots point at cell 50 and the board holds Stone there, so that cell reads as
    // a stone.
    form->stones.fill(50);
    form->board[50] = code::Stone;
    // The per-colour counters are refreshed from the board, where row 2 holds one chicken of each
    // of the nine colours.
    form->countOnBoard();
    form->score = 12345;
    form->showScore();
    // The expected names show three stocks, Pilot 2, Ghost 0 and Boxer 5, which match the first
    // three of these four values.
    form->superStock = {2, 0, 5, 0};
    form->showStock();
    // The queue's name lists three entries, red, blue and joker, which are the first three of
    // these four codes.
    form->nextColours = {0, 1, code::Joker, 0};
    form->showBonus(QStringLiteral("2 x 20"));
    // The caption "09" is expected to be read as "Clean time left: 9", without the leading zero.
    form->cleanTimeCountdown.caption = QStringLiteral("09");
    struct Case {
        int16_t language;
        std::vector<QString> contents; // cells 10 to 19, then 50 and 0
        std::vector<QString> counters; // everything after the cells, in order
    };
    const Case cases[] = {
        {lang::English,
         {"red chicken", "blue chicken", "green chicken", "yellow chicken", "purple chicken", "orange chicken",
          "turquoise chicken", "pink chicken", "white chicken", "joker", "stone", "empty"},
         {"Next three: red chicken, blue chicken, joker", "Score: 12345", "Bonus: 2 x 20", "Pilot stock: 2",
          "Ghost stock: 0", "Boxer stock: 5", "On the board, red: 1", "On the board, blue: 1", "On the board, green: 1",
          "On the board, yellow: 1", "On the board, purple: 1", "On the board, orange: 1", "On the board, turquoise: 1",
          "On the board, pink: 1", "On the board, white: 1", "Clean time left: 9", "Re-draw the next three (F5)"}},
        {lang::Serbian,
         {"crveno pile", "plavo pile", "zeleno pile", "zuto pile", "ljubicasto pile", "narandzasto pile",
          "tirkizno pile", "roze pile", "belo pile", "dzoker", "kamen", "prazno"},
         {"Sledeca tri: crveno pile, plavo pile, dzoker", "Rezultat: 12345", "Bonus: 2 x 20", "Pilot u zalihi: 2",
          "Duh u zalihi: 0", "Bokser u zalihi: 5", "Na tabli, crveno: 1", "Na tabli, plavo: 1", "Na tabli, zeleno: 1",
          "Na tabli, zuto: 1", "Na tabli, ljubicasto: 1", "Na tabli, narandzasto: 1", "Na tabli, tirkizno: 1",
          "Na tabli, roze: 1", "Na tabli, belo: 1", "Preostalo vreme ciscenja: 9", "Ponovo izvuci sledeca tri (F5)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        form->useLanguage(c.language);
        std::vector<QString> contents;
        for (int cell : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50, 0})
            contents.push_back(board->child(cell)->text(QAccessible::Name).section(QStringLiteral(": "), 1));
        EXPECT_EQ(contents, c.contents);
        std::vector<QString> counters;
        // Every child past the cells is compared in child order, so a reordered or extra label
        // fails the test.
        for (int i = kCells; i < board->childCount(); ++i)
            counters.push_back(board->child(i)->text(QAccessible::Name));
        EXPECT_EQ(counters, c.counters);
    }
}

TEST_F(BoardAccessibleTest, ALabelShowingNothingIsCalledByItsNameAlone) {
    // With the bonus caption empty and every queue panel hidden, both labels give their bare name
    // with no colon. Showing only the first panel then names just its red chicken.
    form->bonusLabel.caption.clear();
    form->nextColours = {0, 1, 2, 0};
    for (Panel &next : form->queuePanels)
        next.visible = false;
    EXPECT_EQ(childNamed(QStringLiteral("Bonus"))->text(QAccessible::Name), "Bonus");
    EXPECT_EQ(childNamed(QStringLiteral("Next three"))->text(QAccessible::Name), "Next three");
    form->queuePanels[0].visible = true;
    EXPECT_EQ(childNamed(QStringLiteral("Next three"))->text(QAccessible::Name), "Next three: red chicken");
}

TEST_F(BoardAccessibleTest, TheQueueIsFoundOverEachOfItsThreeChickens) {
    QAccessibleInterface *queue = childNamed(QStringLiteral("Next three"));
    ASSERT_NE(queue, nullptr);
    for (const Panel &next : form->queuePanels) {
        // Each of the three queue panels is mapped to canvas coordinates, and its centre must hit
        // the single queue child that covers all three.
        const QRect shown = canvas().onScreen(next.screenGeometry());
        EXPECT_EQ(board->childAt(shown.center().x(), shown.center().y()), queue);
    }
}

TEST_F(BoardAccessibleTest, TheKeyboardsCursorIsTheFocusedCell) {
    // No cell has focus before the keyboard is used. After two Right presses the focused child is
    // cell 1, and that cell reports the focused state.
    EXPECT_EQ(board->focusChild(), nullptr);
    QTest::keyClick(view->canvas(), Qt::Key_Right);
    QTest::keyClick(view->canvas(), Qt::Key_Right);
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->indexOfChild(board->focusChild()), 1);
    EXPECT_TRUE(board->child(1)->state().focused);
}

TEST_F(BoardAccessibleTest, TheRedrawButtonIsPressedAsAClickPressesIt) {
    QAccessibleInterface *redraw = childNamed(QStringLiteral("Re-draw"));
    ASSERT_NE(redraw, nullptr);
    EXPECT_EQ(redraw->role(), QAccessible::Button);
    QAccessibleActionInterface *action = redraw->actionInterface();
    ASSERT_NE(action, nullptr);
    const QString press = QAccessibleActionInterface::pressAction();
    // The button offers exactly one action, the standard press, and that action is bound to F5.
    EXPECT_EQ(action->actionNames(), QStringList{press});
    EXPECT_EQ(action->keyBindingsForAction(press), QStringList{"F5"});

    form->redrawButton.visible = true; // as after a drop
    action->doAction(press);
    // An accessible press sets redrawUsed just as a click would.
    EXPECT_EQ(form->redrawUsed, kTrue);
    // The button goes once the new queue has arrived; pressed while away, it does nothing.
    ASSERT_TRUE(clock.runUntil([this] { return !form->redrawButton.visible; }, 5000));
    EXPECT_TRUE(redraw->state().invisible);
    const auto queue = form->nextColours;
    action->doAction(press);
    EXPECT_EQ(form->nextColours, queue);
    // By now redrawUsed reads 0, so the flag has been cleared since the first press and the press
    // on the hidden button did not set it again.
    EXPECT_EQ(form->redrawUsed, 0);
}

} // namespace
