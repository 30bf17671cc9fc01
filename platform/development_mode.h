// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the game runs as the finished program or inside its developers'
// environment, where test keywords and the language switch come alive.
class DevelopmentMode {
public:
    virtual ~DevelopmentMode() = default;
    // True inside the developers' environment, false in the finished program.
    virtual bool active() const = 0;
};
