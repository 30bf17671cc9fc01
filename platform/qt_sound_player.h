// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/sound.h"

#include <map>
#include <memory>

class QSoundEffect;

// Plays the embedded wave sounds ("qrc:/sounds/<number>.wav") through QSoundEffect.
// Each number keeps its own effect for the life of the player, so the data of a
// sound that is still playing is never released; starting a sound stops the one
// that plays. Without an audio output the effects simply stay silent.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void play(int16_t number, int flags) override;
    // The effect of a sound once it has been asked for, else null.
    const QSoundEffect *effect(int16_t number) const;

private:
    std::map<int16_t, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect *playing_ = nullptr;
};
