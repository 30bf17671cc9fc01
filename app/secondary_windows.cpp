// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/secondary_windows.h"

#include "main_window/main_window_core.h"
#include "platform/qt_host.h"
#include "scores/local_hall_of_fame.h"
#include "windows/about/about_window_view.h"
#include "windows/greeting/greeting_window_view.h"
#include "windows/help/help_window.h"
#include "windows/help/help_window_view.h"
#include "windows/high_score/high_score_window.h"
#include "windows/high_score/high_score_window_view.h"
#include "windows/invaders/invaders_window_view.h"
#include "windows/result/result_window.h"
#include "windows/result/result_window_view.h"
#include "windows/score_list_address/score_list_address.h"
#include "windows/score_list_address/score_list_address_view.h"
#include "windows/speed/speed_window.h"
#include "windows/speed/speed_window_view.h"

#include <QApplication>

// Every opener captures form and hall by reference, so both must outlive any later opening of a
// window; the owner widget comes in on each call.
void registerSecondaryWindows(QtHost &host, MainWindowCore &form, LocalHallOfFame &hall) {
    // These three open through a static open on their view, handed the form's services.
    host.registerWindow(Host::Window::Invaders,
                        [&form](QWidget *owner) { InvadersWindowView::open(form, form.services(), owner); });
    host.registerWindow(Host::Window::Greeting,
                        [&form](QWidget *owner) { GreetingWindowView::open(form.services(), owner); });
    host.registerWindow(Host::Window::About,
                        [&form](QWidget *owner) { AboutWindowView::open(form, form.services(), owner); });
    // Speed and help share one order: build the core over the services, open it, then run its view
    // modally on the clock. Core and view are locals, so each opening starts afresh and nothing is
    // kept after exec returns.
    host.registerWindow(Host::Window::Speed, [&form](QWidget *owner) {
        SpeedWindow speed(form.services(), form);
        speed.open();
        SpeedWindowView view(speed, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Help, [&form](QWidget *owner) {
        HelpWindow help(form.services());
        help.open();
        HelpWindowView view(help, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::HighScore, [&form, &hall](QWidget *owner) {
        // The high-score core takes the form's shared hall and the same web state the result
        // window reads below.
        HighScoreWindow highScore(form.sharedHall(), form.services(), hall.webState());
        highScore.open();
        HighScoreWindowView view(highScore, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Result, [&form, &hall](QWidget *owner) {
        ResultWindow info(form.language, hall.webState());
        info.open();
        // Over the high-score window that published, when it is open.
        QWidget *modal = QApplication::activeModalWidget();
        // activeModalWidget is null when no modal window is up; the main window's owner is then
        // the parent.
        ResultWindowView view(info, modal ? modal : owner);
        view.exec();
    });
    host.registerWindow(Host::Window::ScoreListAddress, [&form](QWidget *owner) {
        // The address dialog works only on the settings store.
        ScoreListAddress dialog(form.services().settings);
        // Over the high-score window that wants to send, when it is open.
        QWidget *modal = QApplication::activeModalWidget();
        ScoreListAddressView view(dialog, modal ? modal : owner);
        view.exec();
    });
}
