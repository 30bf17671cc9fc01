// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class SettingsStore;

// The small window that sets the score list's address (the web site's base,
// which the game reads from its settings): its texts in the player's
// language, and the check and the storing of what the player typed.
class ScoreListAddress {
public:
    explicit ScoreListAddress(SettingsStore &settings);

    QString caption;
    QString prompt;
    QString address; // the typed text; it starts as the address in use, empty for the placeholder
    QString error;   // why the last OK was refused; empty when it was not

    // OK: stores a valid http or https address and returns true. Anything
    // else is refused with a reason in `error`, and the stored address stays.
    bool accept();

private:
    SettingsStore &settings_;
};
