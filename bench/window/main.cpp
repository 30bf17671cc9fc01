#include "app/game_program.h"
#include "platform/host.h"

#include <QApplication>

namespace {

// Automatic play goes on past the end of a game; nobody sits there to answer,
// so every question is answered Yes at once and no window opens.
class AnsweringHost : public Host {
public:
    Answer messageBox(const QString &, const QString &, Buttons buttons, Icon) override {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void showModal(Window) override {}
};

} // namespace

// Opens the main window as the program does and lets it play by itself.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    AnsweringHost host;
    GameProgram program(host);
    program.start();
    program.form().Timer3->setEnabled(true);
    return app.exec();
}
