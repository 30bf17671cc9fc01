// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/secondary_windows.h"
#include "platform/qt_host.h"
#include "scores/local_hall_of_fame.h"
#include "support/game_fixture.h"

#include "windows/help/help_window_view.h"
#include "windows/high_score/high_score_window_view.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The windows as the menu opens them: through the host, modal, built on the way.
class SecondaryWindowsTest : public GameFixture {
protected:
    // Registration hands the host this form and this hall, so every later showModal builds its
    // window from them rather than from anything made in the test.
    void SetUp() override {
        load();
        registerSecondaryWindows(qtHost, *form, hall);
    }
    // Opens a window and, once it shows, looks at it and closes it.
    QString openAndClose(Host::Window window, const std::function<void(QWidget *)> &look = {}) {
        QString title;
        // The check is queued at zero delay because showModal does not return while its window is
        // open. The lambda runs from the modal loop's event processing, reads the open window and
        // closes it, which is what lets showModal return. An ASSERT inside a lambda only leaves
        // the lambda, not the test.
        QTimer::singleShot(0, [&title, &look] {
            QWidget *open = QApplication::activeModalWidget();
            ASSERT_NE(open, nullptr);
            title = open->windowTitle();
            if (look)
                look(open);
            open->close();
        });
        // The title is filled in by reference inside the queued lambda, so it is only meaningful
        // after this call returns.
        qtHost.showModal(window);
        return title;
    }

    QtHost qtHost;
    LocalHallOfFame hall{form->sharedHall(), services};
};

// The titles keep their leading spaces as the windows set them. The Result window has three spaces
// where the others have two, and the address window has none.
TEST_F(SecondaryWindowsTest, TheHostOpensEachWindowInTheCurrentLanguage) {
    EXPECT_EQ(openAndClose(Host::Window::Help), "  Help");
    EXPECT_EQ(openAndClose(Host::Window::Speed), "  Animation Speed");
    EXPECT_EQ(openAndClose(Host::Window::HighScore), "  High Scores");
    EXPECT_EQ(openAndClose(Host::Window::Result), "   Info");
    EXPECT_EQ(openAndClose(Host::Window::ScoreListAddress), "Score list address");
    form->useLanguage(lang::Serbian);
    EXPECT_EQ(openAndClose(Host::Window::Help), "  Uputstvo");
    EXPECT_EQ(openAndClose(Host::Window::Speed), "  Brzina prikazivanja");
    EXPECT_EQ(openAndClose(Host::Window::HighScore), "  Najbolji Rezultati");
    EXPECT_EQ(openAndClose(Host::Window::ScoreListAddress), "Adresa liste rezultata");
}

// close() is what the window's close box triggers, so the stored Timer1 must echo the 300 set on
// the walk timer just before opening.
TEST_F(SecondaryWindowsTest, TheSpeedWindowStoresItsValuesWhenItsCloseBoxClosesIt) {
    form->walkTimer->setInterval(300);
    openAndClose(Host::Window::Speed);
    EXPECT_EQ(settings.values.value("Settings/Timer1"), "300");
    EXPECT_EQ(settings.values.value("Settings/Timer2"), "1500");
}

// The entries of a menu as the player reads them, without their shortcuts.
QStringList entries(const QMenu &menu) {
    // Separators are left out, and section(tab, 0, 0) keeps the text before the first tab, so
    // "&Copy\tCtrl+C" becomes "&Copy". The lists then compare with the expected texts exactly.
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return texts;
}

QStringList standardMenu(QLineEdit *box) {
    // The standard context menu belongs to the caller, so the unique_ptr deletes it once its
    // entries are read.
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    return entries(*menu);
}

QStringList standardMenu(QPlainTextEdit *box) {
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    return entries(*menu);
}

// A scroll bar builds its menu only when it is asked for one, and shows it at once.
QStringList standardMenu(QScrollBar *bar) {
    // The event makes the bar open its menu and block until the menu closes. So the menu is read
    // and closed from a queued lambda, found as the active popup, and only then does sendEvent
    // return.
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        texts = entries(*menu);
        menu->close();
    });
    // The point (2, 2) lies inside the bar, and its global twin comes from mapToGlobal, so the
    // menu opens over the bar itself.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), bar->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(bar, &event);
    return texts;
}

// The buttons' texts are sorted before they are compared, so the platform's button order does not
// matter. That is why each expected list is given already sorted, for example "&Da" before "&Ne".
TEST_F(SecondaryWindowsTest, QuestionsAndMessagesHaveTheirButtonsInTheGamesLanguage) {
    const struct {
        int16_t language;
        Host::Buttons buttons;
        QStringList texts;
        Host::Answer answer;
    } cases[] = {
        {lang::English, Host::Buttons::YesNo, {"&No", "&Yes"}, Host::Answer::No},
        {lang::Serbian, Host::Buttons::YesNo, {"&Da", "&Ne"}, Host::Answer::No},
        {lang::English, Host::Buttons::Ok, {"OK"}, Host::Answer::Ok},
        {lang::Serbian, Host::Buttons::Ok, {"U redu"}, Host::Answer::Ok},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.texts.join(QLatin1Char(' ')).toStdString());
        form->useLanguage(c.language);
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton *button : box->buttons())
                texts << button->text();
            // No is clicked where the box has one, and Ok otherwise. So both YesNo cases must
            // answer No, and both Ok cases must answer Ok.
            QAbstractButton *no = box->button(QMessageBox::No);
            (no ? no : box->button(QMessageBox::Ok))->click();
        });
        EXPECT_EQ(qtHost.messageBox(QStringLiteral("Zandrel Redid"), QStringLiteral("?"), c.buttons, Host::Icon::None),
                  c.answer);
        texts.sort();
        EXPECT_EQ(texts, c.texts);
    }
}

TEST_F(SecondaryWindowsTest, TheContextMenusOfTextBoxesAndScrollBarsSpeakTheGamesLanguage) {
    const QStringList editEnglish{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
    const QStringList editSerbian{"&Opozovi", "&Ponovi", "Ise&ci", "&Kopiraj", "&Nalepi", "Obrisi", "Izaberi sve"};
    const QStringList readEnglish{"&Copy", "Select All"}; // the help is read only
    const QStringList readSerbian{"&Kopiraj", "Izaberi sve"};
    const QStringList scrollEnglish{"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"};
    const QStringList scrollSerbian{"Pomeri ovde", "Vrh",         "Dno",        "Strana gore",
                                    "Strana dole", "Pomeri gore", "Pomeri dole"};
    // For each language, the read-only help box and its scroll bar offer only copy and select-all
    // besides scrolling, while the name box offers the full editing menu.
    for (const int16_t language : {lang::English, lang::Serbian}) {
        SCOPED_TRACE(language);
        form->useLanguage(language);
        const bool serbian = language == lang::Serbian;
        // The menus are built inside the look callback, while the window is still open and its
        // widgets still exist.
        openAndClose(Host::Window::Help, [&](QWidget *open) {
            auto *help = qobject_cast<HelpWindowView *>(open);
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(standardMenu(help->textBox()), serbian ? readSerbian : readEnglish);
            EXPECT_EQ(standardMenu(help->textBox()->verticalScrollBar()), serbian ? scrollSerbian : scrollEnglish);
        });
        openAndClose(Host::Window::HighScore, [&](QWidget *open) {
            auto *highScore = qobject_cast<HighScoreWindowView *>(open);
            ASSERT_NE(highScore, nullptr);
            EXPECT_EQ(standardMenu(highScore->nameBox()), serbian ? editSerbian : editEnglish);
        });
    }
}

} // namespace
