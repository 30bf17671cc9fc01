#include "app/secondary_windows.h"

#include "app/game_program.h"
#include "invaders/frm_inv_view.h"
#include "platform/qt_host.h"
#include "windows/frm_gang_view.h"

void registerSecondaryWindows(QtHost &host, GameProgram &program) {
    Form1 &form = program.form();
    host.registerWindow(Host::Window::Invaders, [&form](QWidget *owner) { frmInvView::open(form, owner); });
    host.registerWindow(Host::Window::Greeting, [&form](QWidget *owner) { frmGangView::open(form.services(), owner); });
}
