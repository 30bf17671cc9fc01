// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/playfield.h"

#include "platform/game_settings.h"
#include "platform/sound.h"

Playfield::Playfield(const Services &services) : services_(services) {
    Clock &clock = services_.clock;
    auto make = [&clock](const char *name, int interval) { return clock.createTimer(QLatin1String(name), interval); };
    Timer1 = make("Timer1", game_settings::kWalkSpeed.defaultValue);
    Timer2 = make("Timer2", game_settings::kDanceTime.defaultValue);
    TimerBoja = make("TimerBoja", 100);
    TimerBlink = make("TimerBlink", 300);
    SuperTimer = make("SuperTimer", 100);
    TimerShow = make("TimerShow", 10000);
    Timer4 = make("Timer4", 100);
    Timer3 = make("Timer3", 300);
    labPlusEffect = make("labPlusEffect", 1200);
}

Playfield::~Playfield() = default;

void Playfield::playSound(int16_t number) const {
    if (soundOn)
        services_.sound.PlayResSound(number, SoundPlayer::SND_ASYNC);
}
