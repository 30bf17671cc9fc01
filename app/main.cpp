#include "game/form1.h"
#include "game/form1_view.h"
#include "platform/qt_clock.h"
#include "platform/qt_host.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"
#include "platform/random_source.h"
#include "platform/services.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zandrel Redid"));
    QApplication::setApplicationName(QStringLiteral("Zandrel Redid"));

    QtSettingsStore settings;
    QtClock clock;
    StdRandom random = StdRandom::fromTime();
    QtSoundPlayer sound;
    QtHost host;
    const Services services{settings, clock, random, sound, host};

    Form1 form(services);
    Form1View view(form, clock);
    host.setOwner(&view);
    clock.setAfterTick([&view] { view.refresh(); });

    form.Form_Load();
    view.refresh();
    view.show();
    return app.exec();
}
