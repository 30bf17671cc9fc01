// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/picture_catalog.h"
#include "commands/window_texts.h"
#include "game/state.h"
#include "platform/qt_translation.h"
#include "platform/strip_renderer.h"
#include "support/printers.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The title board shown in each language (the main window shows one of the two).
QString boardOf(int16_t language) { return QStringLiteral("picNaslov%1").arg(language); }

// The words a picture's letters spell, in the order they are drawn: letters
// are paths, and each group of them names its words in a title.
QStringList letteredWords(const QString &picture) {
    QFile file(":/pictures/" + picture + ".svg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader svg(&file);
    QStringList words;
    while (!svg.atEnd()) {
        if (svg.readNextStartElement() && svg.name() == QLatin1String("title"))
            words << svg.readElementText();
    }
    return words;
}

QString squeezed(QString text) { return text.remove(QLatin1Char(' ')).toUpper(); }

TEST(TitleBoards, EachBoardSpellsTheGamesNameInItsLanguageOverWhatTheGameIs) {
    QtTranslation translation;
    for (int16_t language : {lang::English, lang::Serbian}) {
        SCOPED_TRACE(language);
        translation.setLanguage(language);
        const QStringList words = letteredWords(boardOf(language));
        ASSERT_GE(words.size(), 2) << "the name and, under it, what the game is";
        // The window's caption spaces its letters differently; the letters are the same.
        EXPECT_EQ(squeezed(words.mid(0, words.size() - 1).join(QString())), squeezed(window_texts::windowCaption()));
    }
    EXPECT_EQ(letteredWords(boardOf(lang::English)).last(), "FIVE IN A ROW");
    EXPECT_EQ(letteredWords(boardOf(lang::Serbian)).last(), "PET U NIZU");
}

TEST(TitleBoards, TheTwoBoardsDifferWhereTheNameStands) {
    StripRenderer renderer;
    const QImage english = renderer.strip(pictures::byName(boardOf(lang::English)), 1.0).toImage();
    const QImage serbian = renderer.strip(pictures::byName(boardOf(lang::Serbian)), 1.0).toImage();
    ASSERT_EQ(english.size(), serbian.size());
    // The big letters fill the upper part of the board, above the line of what the game is.
    const QRect name(10, 10, english.width() - 20, 66);
    int differing = 0;
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.left(); x <= name.right(); ++x)
            differing += english.pixel(x, y) != serbian.pixel(x, y) ? 1 : 0;
    EXPECT_GT(differing, name.width() * name.height() / 5);
}

} // namespace
