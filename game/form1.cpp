// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/form1.h"

#include "game/hall_of_fame.h"
#include "game/layout.h"
#include "game/path_order.h"
#include "platform/game_settings.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/sound.h"

namespace {

// The tick count goes from 1000 to 1001 and is then set to 10, never back to 0.
constexpr int16_t kTickWrapsAbove = 1000;
constexpr int16_t kTickWrapsTo = 10;

} // namespace

// Only a reference to the services is kept, so they must outlive the window. The timers exist from
// here on, before Form_Load runs.
Form1::Form1(const Services &services) : services_(services) {
    caption = QStringLiteral("Zandrel Redid");
    createTimers();
}

Form1::~Form1() = default;

void Form1::createTimers() {
    Clock &clock = services_.clock;
    // Each timer's handler calls back into this window. The timers are owned by the unique_ptr
    // members, and `clock` is used only while this function runs.
    auto make = [&clock](const char *name, int interval, std::function<void()> handler) {
        auto timer = clock.createTimer(QLatin1String(name), interval);
        timer->setHandler(std::move(handler));
        return timer;
    };
    // Walk and dance start at their settings' defaults until Form_Load reads the stored values.
    Timer1 = make("Timer1", game_settings::kWalkSpeed.defaultValue, [this] { Timer1_Timer(); });
    Timer2 = make("Timer2", game_settings::kDanceTime.defaultValue, [this] { Timer2_Timer(); });
    TimerBoja = make("TimerBoja", 100, [this] { TimerBoja_Timer(); });
    TimerBlink = make("TimerBlink", 300, [this] { TimerBlink_Timer(); });
    SuperTimer = make("SuperTimer", 100, [this] { SuperTimer_Timer(); });
    TimerShow = make("TimerShow", 10000, [this] { TimerShow_Timer(); });
    Timer4 = make("Timer4", 100, [this] { Timer4_Timer(); });
    Timer3 = make("Timer3", 300, [this] { Timer3_Timer(); });
    // Its handler ends the bonus label's effect.
    labPlusEffect = make("labPlusEffect", 1200, [this] { labPlus_EffectEnd(); });
    // The idle watch runs from the start.
    TimerShow->setEnabled(true);
}

int Form1::walkSpeed() const { return Timer1->interval(); }

int Form1::danceTime() const { return Timer2->interval(); }

// The timers take the timings that storeTimings returns, not the raw arguments.
void Form1::setTimings(int walk, int dance) {
    const game_settings::Timings kept = game_settings::storeTimings(services_.settings, walk, dance);
    Timer1->setInterval(kept.walk);
    Timer2->setInterval(kept.dance);
}

void Form1::pauseIdleWatch() { TimerShow->setEnabled(false); }

void Form1::resumeIdleWatch() { TimerShow->setEnabled(true); }

void Form1::Form_Load() {
    language = lang::English;
    services_.random.Randomize();

    blinkCell = -1;
    labPlus.caption.clear();
    labPlus.captionEffect = caption_effect::None;

    layOutControls();
    // Title board 1 takes title board 0's position.
    picNaslov1.geometry.moveTo(picNaslov0.geometry.topLeft());

    // The hall of fame is read and checked before anything else.
    if (hallOfFame_)
        hallOfFame_->LoadHall();

    // Stored timings replace the defaults set in createTimers.
    Timer1->setInterval(game_settings::read(services_.settings, game_settings::kWalkSpeed));
    Timer2->setInterval(game_settings::read(services_.settings, game_settings::kDanceTime));

    for (int cell = 0; cell < kCells; ++cell) {
        // Each cell starts as a copy of the carrier panel and then gets its own square at its
        // place on the board. Its board code starts empty.
        Polje[cell] = Polje[kCarrier];
        Polje[cell].geometry = QRect(layout::cellOrigin(cell), QSize(layout::kCellSize, layout::kCellSize));
        Polje[cell].visible = true;
        board[cell] = code::Empty;
    }

    for (Panel &panel : NextP)
        panel.visible = true;
    cmdTmp.z = -1;

    // The directions' cell steps are copied into dirStep before the first game uses them.
    std::copy(kDirectionSteps.begin(), kDirectionSteps.end(), dirStep.begin());

    NewGame();

    // Panel 0 keeps its place, and each later panel sits kStatStep to the right of the previous
    // panel's right edge, on the same top.
    for (int i = 1; i < code::Colours; ++i) {
        const QRect previous = picStat[i - 1].geometry;
        picStat[i].moveTo(previous.left() + previous.width() + layout::kStatStep, previous.top());
    }

    // The options are read after NewGame, so these menu checks and soundOn are set after the first
    // game has started.
    readSettings();

    for (Panel &panel : picStat)
        panel.visible = true;
    // This comes after NewGame, so the panel at kFirstColours is shown only if that game's score
    // has already reached kNinthColourFrom.
    picStat[kFirstColours].visible = Score >= kNinthColourFrom;

    playSound(sounds::StartTune);

    // With no commands set, the keyword table and the language are left alone.
    if (commands_) {
        commands_->LoadKeywords();
        commands_->SetLanguage(language);
    }
}

void Form1::readSettings() {
    // A missing key counts as checked.
    mnuOptions[option::Footprints].checked =
        readBool(services_.settings, game_settings::kSection, game_settings::kFootprints, true);
    mnuOptions[option::SoundEffects].checked =
        readBool(services_.settings, game_settings::kSection, game_settings::kSoundEffects, true);
    // soundOn follows the flag rule of kTrue or 0, and playSound tests it before each sound.
    soundOn = mnuOptions[option::SoundEffects].checked ? kTrue : 0;
}

void Form1::playSound(int16_t number) const {
    if (soundOn)
        services_.sound.PlayResSound(number, SoundPlayer::SND_ASYNC);
}

// Each tick paces both the drops' flashes and the walk. Prebaci3 sets tick back to 0 on every drop
// and turns this timer on.
void Form1::Timer1_Timer() {
    tick = static_cast<int16_t>(tick + 1);
    // The count only tells one tick from the next; it wraps long before 16 bits would.
    if (tick > kTickWrapsAbove)
        tick = kTickWrapsTo;
    // Flashes first: a drop made by this tick's step of the walk starts
    // counting its flash at the next tick.
    advanceFlashes();
    advanceWalk();
    // Nothing left to pace: let the clock rest rather than tick for nothing.
    if (!walkRunning() && !flashRunning())
        Timer1->setEnabled(false);
}
