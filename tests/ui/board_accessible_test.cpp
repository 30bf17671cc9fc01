// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shown_game_fixture.h"

#include <QAccessible>
#include <QTest>

#include <vector>

namespace {

class BoardAccessibleTest : public ShownGameFixture<> {
protected:
    void SetUp() override {
        ShownGameFixture::SetUp();
        board = QAccessible::queryAccessibleInterface(view->canvas());
        ASSERT_NE(board, nullptr);
    }
    // The board's child whose name starts with `name`.
    QAccessibleInterface *childNamed(const QString &name) {
        for (int i = 0; i < board->childCount(); ++i) {
            if (board->child(i)->text(QAccessible::Name).startsWith(name))
                return board->child(i);
        }
        return nullptr;
    }
    QAccessibleInterface *board = nullptr;
};

TEST_F(BoardAccessibleTest, ACellTellsItsPlaceAndWhatStandsThere) {
    put({24}, 0);
    form->superKind[24] = power::Ghost;
    put({25}, code::Joker);
    struct Case {
        int cell;
        const char *name;
    };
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
        EXPECT_EQ(shown.size(), QSize(40, 40));
        EXPECT_EQ(board->childAt(shown.center().x(), shown.center().y()), cell);
    }

    form->superKind[24] = power::None;
    form->presses().Press(24, Form1::kLeftButton);
    EXPECT_EQ(board->child(24)->text(QAccessible::Name), "row 3, column 5: red chicken, selected");
    form->useLanguage(lang::Serbian);
    EXPECT_EQ(board->child(24)->text(QAccessible::Name), "red 3, kolona 5: crveno pile, izabrano");
}

TEST_F(BoardAccessibleTest, TheScoreTheQueueAndTheCountersHaveNamesAndValues) {
    form->Score = 1234;
    form->labScore.caption = QStringLiteral("1234");
    QAccessibleInterface *score = childNamed(QStringLiteral("Score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text(QAccessible::Value), "1234");

    form->superStock = {2, 0, 1, 0};
    form->Alat[0].caption = QStringLiteral("2");
    QAccessibleInterface *pilots = childNamed(QStringLiteral("Pilot stock"));
    ASSERT_NE(pilots, nullptr);
    EXPECT_EQ(pilots->text(QAccessible::Value), "2");

    QAccessibleInterface *queue = childNamed(QStringLiteral("Next three"));
    ASSERT_NE(queue, nullptr);
    form->nextColours = {0, 1, code::Joker, 0};
    for (Panel &next : form->NextP)
        next.visible = true;
    EXPECT_EQ(queue->text(QAccessible::Value), "red chicken, blue chicken, joker");

    QAccessibleInterface *redraw = childNamed(QStringLiteral("Re-draw"));
    ASSERT_NE(redraw, nullptr);
    EXPECT_EQ(redraw->role(), QAccessible::Button);
}

TEST_F(BoardAccessibleTest, EverythingIsNamedInTheLanguageShown) {
    // Row 2 holds the nine colours and a joker; cell 50 a stone.
    for (int16_t colour = 0; colour < code::Colours; ++colour)
        put({10 + colour}, colour);
    put({19}, code::Joker);
    form->stones.fill(50);
    form->board[50] = code::Stone;
    struct Case {
        int16_t language;
        std::vector<QString> contents; // cells 10 to 19, then 50 and 0
        std::vector<QString> counters; // everything after the cells, in order
    };
    const Case cases[] = {
        {lang::English,
         {"red chicken", "blue chicken", "green chicken", "yellow chicken", "purple chicken", "orange chicken",
          "turquoise chicken", "pink chicken", "white chicken", "joker", "stone", "empty"},
         {"Next three", "Score", "Bonus", "Pilot stock", "Ghost stock", "Boxer stock", "Statistics 1", "Statistics 2",
          "Statistics 3", "Statistics 4", "Statistics 5", "Statistics 6", "Statistics 7", "Statistics 8",
          "Statistics 9", "Clean time left", "Re-draw the next three (F5)"}},
        {lang::Serbian,
         {"crveno pile", "plavo pile", "zeleno pile", "zuto pile", "ljubicasto pile", "narandzasto pile",
          "tirkizno pile", "roze pile", "belo pile", "dzoker", "kamen", "prazno"},
         {"Sledeca tri", "Rezultat", "Bonus", "Zaliha: Pilot", "Zaliha: Duh", "Zaliha: Bokser", "Statistika 1",
          "Statistika 2", "Statistika 3", "Statistika 4", "Statistika 5", "Statistika 6", "Statistika 7",
          "Statistika 8", "Statistika 9", "Preostalo vreme ciscenja", "Ponovo izvuci sledeca tri (F5)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        form->useLanguage(c.language);
        std::vector<QString> contents;
        for (int cell : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 50, 0})
            contents.push_back(board->child(cell)->text(QAccessible::Value));
        EXPECT_EQ(contents, c.contents);
        std::vector<QString> counters;
        for (int i = kCells; i < board->childCount(); ++i)
            counters.push_back(board->child(i)->text(QAccessible::Name));
        EXPECT_EQ(counters, c.counters);
    }
}

TEST_F(BoardAccessibleTest, TheKeyboardsCursorIsTheFocusedCell) {
    EXPECT_EQ(board->focusChild(), nullptr);
    QTest::keyClick(view->canvas(), Qt::Key_Right);
    QTest::keyClick(view->canvas(), Qt::Key_Right);
    ASSERT_NE(board->focusChild(), nullptr);
    EXPECT_EQ(board->indexOfChild(board->focusChild()), 1);
    EXPECT_TRUE(board->child(1)->state().focused);
}

} // namespace
