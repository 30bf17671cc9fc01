#include "app/secondary_windows.h"

#include "commands/help_window.h"
#include "commands/help_window_view.h"
#include "commands/speed_window.h"
#include "commands/speed_window_view.h"
#include "game/form1.h"
#include "invaders/frm_inv_view.h"
#include "platform/qt_host.h"
#include "windows/frm_gang_view.h"

void registerSecondaryWindows(QtHost &host, Form1 &form) {
    host.registerWindow(Host::Window::Invaders, [&form](QWidget *owner) { frmInvView::open(form, owner); });
    host.registerWindow(Host::Window::Greeting, [&form](QWidget *owner) { frmGangView::open(form.services(), owner); });
    host.registerWindow(Host::Window::Speed, [&form](QWidget *owner) {
        frmSpeed speed(form.services(), form);
        speed.Form_Load();
        SpeedWindowView view(speed, form.services().clock, owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Help, [&form](QWidget *owner) {
        FrmHelp help(form.services(), form);
        help.Form_Load();
        HelpWindowView view(help, form.services().clock, owner);
        view.exec();
    });
}
