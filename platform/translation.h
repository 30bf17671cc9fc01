// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/language.h"

// The language every text is read in. The texts are written in English in
// the code (QCoreApplication::translate, with a context per window) and
// translated by Qt's own translation system; switching the language installs
// or removes that language's translation, and Qt tells every window
// (QEvent::LanguageChange). Qt's own words, the buttons of message boxes and
// the context menus of text boxes and scroll bars, follow it too.
class Translation {
public:
    virtual ~Translation() = default;
    // From now on every text reads in `language`: English, the texts as the
    // code writes them, for any number that names no translation.
    virtual void setLanguage(int16_t language) = 0;
};
