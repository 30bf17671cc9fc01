#include "app/game_program.h"
#include "platform/qt_host.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zandrel Redid"));
    QApplication::setApplicationName(QStringLiteral("Zandrel Redid"));

    QtHost host;
    GameProgram program(host);
    host.setOwner(&program.view());
    program.start();
    return app.exec();
}
