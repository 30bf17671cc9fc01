/*
 * Registers with the host how the high-score and info windows open. Each opener builds the
 * window's core, loads it with Form_Load and runs its view modally, so both exist only for the
 * call. Both read the hall's web state.
 */
#include "app/score_windows.h"

#include "app/game_program.h"
#include "platform/qt_host.h"
#include "scores/high_score_view.h"
#include "scores/high_score_window.h"
#include "scores/info_view.h"
#include "scores/info_window.h"

#include <QApplication>

void registerScoreWindows(QtHost &host, GameProgram &program) {
    host.registerWindow(Host::Window::HighScore, [&program](QWidget *owner) {
        frmHighScore core(program.form(), program.services(), program.hall().webState());
        core.Form_Load();
        HighScoreView view(core, program.clock(), owner);
        view.exec();
    });
    host.registerWindow(Host::Window::Info, [&program](QWidget *owner) {
        frmInfo core(program.form().language, program.hall().webState());
        core.Form_Load();
        // Over the high-score window that published, when it is open.
        QWidget *modal = QApplication::activeModalWidget();
        InfoView view(core, modal ? modal : owner);
        view.exec();
    });
}
