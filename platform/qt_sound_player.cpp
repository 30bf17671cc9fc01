// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_sound_player.h"

#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(int16_t number, int /*flags: every sound plays asynchronously from memory*/) {
    // The previous sound is stopped first rather than relying on isPlaying(),
    // which stays true forever on a machine without an audio device.
    if (playing_)
        playing_->stop();
    std::unique_ptr<QSoundEffect> &effect = effects_[number];
    if (!effect) {
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(number)));
    }
    // An effect still loading plays as soon as its data is ready.
    effect->play();
    playing_ = effect.get();
}

const QSoundEffect *QtSoundPlayer::effect(int16_t number) const {
    const auto it = effects_.find(number);
    return it == effects_.end() ? nullptr : it->second.get();
}
