// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

#include "platform/game_settings.h"
#include "platform/sound.h"

// Creates the nine timers from the clock, each with its name and starting interval; the walk and
// removal timers start at their settings' defaults.
Playfield::Playfield(const Services &services) : services_(services) {
    Clock &clock = services_.clock;
    auto make = [&clock](const char *name, int interval) { return clock.createTimer(QLatin1String(name), interval); };
    walkTimer = make("Timer1", game_settings::kWalkSpeed.defaultValue);
    removalTimer = make("Timer2", game_settings::kDanceTime.defaultValue);
    revealTimer = make("TimerBoja", 100);
    hoverTimer = make("TimerBlink", 300);
    cleanTimeTimer = make("SuperTimer", 100);
    idleTimer = make("TimerShow", 10000);
    demonstrationTimer = make("Timer4", 100);
    autoPlayTimer = make("Timer3", 300);
    bonusEffectTimer = make("labPlusEffect", 1200);
}

Playfield::~Playfield() = default;

// When soundOn is zero, the call plays nothing.
void Playfield::playSound(int16_t number) const {
    if (soundOn)
        services_.sound.play(number, SoundPlayer::kAsync);
}
