// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/host.h"

// Nobody sits at a measured window to answer it: every question is answered
// Yes at once (a finished game starts the next), and no other window opens.
class AnsweringHost : public Host {
public:
    Answer messageBox(const QString &, const QString &, Buttons buttons, Icon) override {
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    }
    void showModal(Window) override {}
};
