// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/greeting/greeting_window.h"

#include "assets/picture_catalog.h"
#include "game/sounds.h"
#include "platform/sound.h"

frmGang::frmGang(const Services &services) : services_(services) {
    for (int k = 0; k < kPictures; ++k)
        Image1[k] = pictures::byName(QStringLiteral("Gang_") + QString::number(k));
    Timer1 = services_.clock.createTimer(QStringLiteral("Timer1"), kStepMs);
    Timer1->setHandler([this] {
        Timer1_Timer();
        if (changed_)
            changed_();
    });
}

frmGang::~frmGang() = default;

QSize frmGang::clientSize() const { return Image1[0].strip; }

void frmGang::Form_Load() {
    // The greeting plays whether sound effects are on or not.
    services_.sound.PlayResSound(sounds::StartTune, SoundPlayer::SND_ASYNC);
    picIndex = kPictures - 1;
    background = Image1[picIndex];
    Timer1->setEnabled(true);
}

void frmGang::Timer1_Timer() {
    --picIndex;
    if (picIndex < 0) {
        Timer1->setEnabled(false); // picture 0 stays
        return;
    }
    background = Image1[picIndex];
}

void frmGang::Form_Click() { close(); }

void frmGang::Form_KeyPress() { close(); }

void frmGang::close() {
    if (close_)
        close_();
    Form_Unload();
}

void frmGang::Form_Unload() {
    if (closed_)
        return;
    closed_ = true;
    Timer1->setEnabled(false);
    services_.sound.PlayResSound(sounds::Click, SoundPlayer::SND_ASYNC);
}
