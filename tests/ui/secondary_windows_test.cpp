// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/secondary_windows.h"
#include "platform/qt_host.h"
#include "scores/local_hall_of_fame.h"
#include "support/game_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// The windows as the menu opens them: through the host, modal, built on the way.
class SecondaryWindowsTest : public GameFixture {
protected:
    void SetUp() override {
        load();
        registerSecondaryWindows(qtHost, *form, hall);
    }
    // Opens a window and, once it shows, looks at it and closes it.
    QString openAndClose(Host::Window window) {
        QString title;
        QTimer::singleShot(0, [&title] {
            QWidget *open = QApplication::activeModalWidget();
            ASSERT_NE(open, nullptr);
            title = open->windowTitle();
            open->close();
        });
        qtHost.showModal(window);
        return title;
    }

    QtHost qtHost;
    LocalHallOfFame hall{*form, services};
};

TEST_F(SecondaryWindowsTest, TheHostOpensEachWindowInTheCurrentLanguage) {
    EXPECT_EQ(openAndClose(Host::Window::Help), "  Help");
    EXPECT_EQ(openAndClose(Host::Window::Speed), "  Animation Speed");
    EXPECT_EQ(openAndClose(Host::Window::HighScore), "  High Scores");
    EXPECT_EQ(openAndClose(Host::Window::Info), "   Info");
    form->language = lang::Serbian;
    EXPECT_EQ(openAndClose(Host::Window::Help), "  Uputstvo");
    EXPECT_EQ(openAndClose(Host::Window::Speed), "  Brzina prikazivanja");
    EXPECT_EQ(openAndClose(Host::Window::HighScore), "  Najbolji Rezultati");
}

TEST_F(SecondaryWindowsTest, TheSpeedWindowStoresItsValuesWhenItsCloseBoxClosesIt) {
    form->Timer1->setInterval(300);
    openAndClose(Host::Window::Speed);
    EXPECT_EQ(settings.values.value("Settings/Timer1"), "300");
    EXPECT_EQ(settings.values.value("Settings/Timer2"), "1500");
}

} // namespace
