// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// What the main window's load asks of the window's commands once the board
// stands: the table of typed keywords, then the captions of the language.
class WindowCommands {
public:
    virtual ~WindowCommands() = default;
    virtual void LoadKeywords() = 0;
    virtual void SetLanguage(int16_t n) = 0;
};
