// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_standard_texts.h"

#include "platform/bilingual.h"

#include <cstring>

namespace {

// Qt's words as its own sources spell them, access keys included.
constexpr Bilingual kQtWords[] = {
    // Message box buttons.
    {"&Yes", "&Da"},
    {"&No", "&Ne"},
    {"OK", "U redu"},
    {"&OK", "&U redu"},
    // Text boxes.
    {"&Undo", "&Opozovi"},
    {"&Redo", "&Ponovi"},
    {"Cu&t", "Ise&ci"},
    {"&Copy", "&Kopiraj"},
    {"Copy &Link Location", "Kopiraj &adresu veze"},
    {"&Paste", "&Nalepi"},
    {"Delete", "Obrisi"},
    {"Select All", "Izaberi sve"},
    // Scroll bars.
    {"Scroll here", "Pomeri ovde"},
    {"Left edge", "Leva ivica"},
    {"Top", "Vrh"},
    {"Right edge", "Desna ivica"},
    {"Bottom", "Dno"},
    {"Page left", "Strana levo"},
    {"Page up", "Strana gore"},
    {"Page right", "Strana desno"},
    {"Page down", "Strana dole"},
    {"Scroll left", "Pomeri levo"},
    {"Scroll up", "Pomeri gore"},
    {"Scroll right", "Pomeri desno"},
    {"Scroll down", "Pomeri dole"},
};

} // namespace

QString QtStandardTexts::translate(const char *, const char *sourceText, const char *, int) const {
    if (!sourceText || !serbian_ || !serbian_())
        return {};
    for (const Bilingual &text : kQtWords) {
        if (std::strcmp(text.english, sourceText) == 0)
            return QString::fromLatin1(text.serbian);
    }
    return {};
}
