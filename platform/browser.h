// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Opens a web address in the player's browser. Whether that worked is not
// the game's concern: nothing is reported either way.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const QString &address) = 0;
};
