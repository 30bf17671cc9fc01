#include "game/form1.h"
#include "game/form1_view.h"
#include "platform/host.h"
#include "platform/qt_clock.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"
#include "platform/random_source.h"
#include "platform/services.h"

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
    QApplication::setOrganizationName(QStringLiteral("Zandrel Redid"));
    QApplication::setApplicationName(QStringLiteral("Zandrel Redid"));

    QtSettingsStore settings;
    QtClock clock;
    StdRandom random = StdRandom::fromTime();
    QtSoundPlayer sound;
    AnsweringHost host;
    const Services services{settings, clock, random, sound, host};

    Form1 form(services);
    Form1View view(form, clock);
    clock.setAfterTick([&view] { view.refresh(); });

    form.Form_Load();
    view.refresh();
    view.show();
    form.Timer3->setEnabled(true);
    return app.exec();
}
