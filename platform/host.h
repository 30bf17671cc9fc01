// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The windows around the game: message boxes and the modal secondary windows.
class Host {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Warning };
    enum class Answer { Ok, Yes, No };
    enum class Window { HighScore, Invaders, Speed, Help, About, Greeting, Result, ScoreListAddress };

    virtual ~Host() = default;
    // Shows a message box titled with the main window's caption and waits for it.
    virtual Answer messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) = 0;
    // Opens a secondary window modally over the main window and waits until it closes.
    virtual void showModal(Window window) = 0;
};
