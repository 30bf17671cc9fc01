// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/browser.h"

// Hands a web address to the desktop, which opens the player's browser.
class DesktopBrowser final : public Browser {
public:
    void open(const QString &address) override;
};
