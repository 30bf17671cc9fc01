#include "app/game_program.h"
#include "invaders/frm_inv_view.h"
#include "platform/host.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace {

// Nobody answers the game-over message: it is taken as read at once.
class AnsweringHost : public Host {
public:
    Answer messageBox(const QString &, const QString &, Buttons buttons, Icon) override {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void showModal(Window) override {}
};

} // namespace

// Opens the main window and the mini-game over it, as the menu does. With
// ZANDREL_PILOT set, a pilot flies the ship to and fro through the real
// window's mouse events and fires whenever it can, for measuring what a game
// in full swing costs (bench/cpu_usage.sh); without it, a player plays.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    AnsweringHost host;
    GameProgram program(host);
    program.start();

    QTimer pilot;
    QElapsedTimer flying;
    if (qEnvironmentVariableIsSet("ZANDREL_PILOT")) {
        pilot.setInterval(40);
        QObject::connect(&pilot, &QTimer::timeout, [&flying] {
            auto *window = qobject_cast<frmInvView *>(QApplication::activeModalWidget());
            if (!window)
                return;
            const double t = flying.elapsed() / 1000.0;
            const int x = window->width() / 2 + static_cast<int>(std::lround(200 * std::sin(t * 1.3)));
            const QPoint local(x, window->height() - 20);
            QCursor::setPos(window->mapToGlobal(local));
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QMouseEvent click(type, local, window->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(window, &click);
            }
        });
        flying.start();
        pilot.start();
    }
    QTimer::singleShot(0, [&program] {
        frmInvView::open(program.form(), &program.view());
        QApplication::quit();
    });
    return app.exec();
}
