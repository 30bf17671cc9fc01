// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/host.h"

#include <QHash>

#include <functional>

class QWidget;

// Message boxes and modal windows over the main window.
class QtHost : public Host {
public:
    using Opener = std::function<void(QWidget *owner)>;

    void setOwner(QWidget *owner) { owner_ = owner; }
    // Each secondary window registers how it opens itself modally.
    void registerWindow(Window window, Opener opener) { openers_.insert(window, std::move(opener)); }

    Answer messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) override;
    void showModal(Window window) override;

private:
    QWidget *owner_ = nullptr;
    QHash<Window, Opener> openers_;
};
