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

void registerSecondaryWindows(QtHost &host, Form1 &form, LocalHallOfFame &hall) {
    host.registerWindow(Host::Window::Invaders,
                        [&form](QWidget *owner) { frmInvView::open(form, form.services(), owner); });
    host.registerWindow(Host::Window::Greeting, [&form](QWidget *owner) { frmGangView::open(form.services(), owner); });
    host.registerWindow(Host::Window::About,
                        [&form](QWidget *owner) { frmAboutView::open(form, form.services(), owner); });
    host.registerWindow(Host::Window::Speed, [&form](QWidget *owner) {
        frmSpeed speed(form.services(), form);
        speed.Form_Load();
        SpeedWindowView view(speed, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Help, [&form](QWidget *owner) {
        FrmHelp help(form.services());
        help.Form_Load();
        HelpWindowView view(help, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::HighScore, [&form, &hall](QWidget *owner) {
        frmHighScore highScore(form.sharedHall(), form.services(), hall.webState());
        highScore.Form_Load();
        HighScoreView view(highScore, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Info, [&form, &hall](QWidget *owner) {
        frmInfo info(form.language, hall.webState());
        info.Form_Load();
        // Over the high-score window that published, when it is open.
        QWidget *modal = QApplication::activeModalWidget();
        InfoView view(info, modal ? modal : owner);
        view.exec();
    });
    host.registerWindow(Host::Window::ScoreListAddress, [&form](QWidget *owner) {
        ScoreListAddress dialog(form.services().settings);
        // Over the high-score window that wants to send, when it is open.
        QWidget *modal = QApplication::activeModalWidget();
        ScoreListAddressView view(dialog, modal ? modal : owner);
        view.exec();
    });
}
