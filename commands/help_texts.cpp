// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_texts.h"

#include "game/state.h"

namespace {

// Captions and names side by side; the window captions open with two blanks.
struct Row {
    // Both texts are plain ASCII, since column converts them with fromLatin1.
    const char *english;
    const char *serbian;
};
// The two leading blanks belong to the caption and are kept as written.
constexpr Row kCaption{"  Help", "  Uputstvo"};
constexpr Row kClose{"Close", "Zatvori"};
// The order Joker, Pilot, Ghost, Boxer is the order copied into superNames.
constexpr Row kSuperNames[4] = {{"Joker", "Dzoker"}, {"Pilot", "Pilot"}, {"Ghost", "Duh"}, {"Boxer", "Bokser"}};

// The help text, line by line; blanks at either end of a line belong to it.
// English and Serbian differ in length: the Serbian clean time takes four lines.
const std::array<QStringList, 4> kEnglish = {
    QStringList{
        "Align five or more chicken of the same color",
        "in vertical, horizontal or diagonal lines. ",
        "",
        "Mouse left button click",
        "    - Select chicken or target field",
        "Mouse right button click",
        "    - Select super chicken",
        "    - Click again to rotate through super chicken",
        "",
    },
    QStringList{
        "SCORING:",
        "",
        "5 in line - 10",
        "6 in line - 15",
        "7 in line - 20",
        "8 in line - 30",
        "9 in line - 40",
        "10 in line - 50",
        "",
        "BONUS",
        "",
        "Build several lines in consecutive turns",
        "to get the bonus. The first line scores",
        "as usual, the second is doubled,",
        "the third is tripled and so on.",
        "",
    },
    QStringList{
        "CLEAN TIME:",
        "",
        "After every 500 points you collected,",
        "you got 10 seconds clear time, click",
        "on any chicken to remove it from board.",
        "",
    },
    QStringList{
        "SUPER CHICKEN:",
        "",
        "JOKER",
        "     Multicolor chicken",
        "PILOT",
        "     Pilot jumps over other chicken.",
        "     Target: Empty field",
        "GHOST",
        "     Ghost jumps over other chicken.",
        "     Removes all chicken around.",
        "     Target: Empty or chicken field",
        "BOXER",
        "     Boxer makes his path through chicken.",
        "     Removes all chicken on it's path.",
        "     Target: Empty or chicken field",
        "",
        "",
        "CHEAT MODE KEYWORDS:",
        "",
        "SUPERCHICK",
        "CLEARALL",
        "CLEAR1, CLEAR2, CLEAR3, CLEAR4",
        "CLEAR5, CLEAR6, CLEAR7, CLEAR8",
    },
};

// Sections match kEnglish one for one, but the clean time section has one more line: seven here
// against six there.
const std::array<QStringList, 4> kSerbian = {
    QStringList{
        "Poredjaj pet ili vise pilica iste boje",
        "vertikalno, horizontalno ili dijagonalno. ",
        "",
        "Klik levim tasterom misa",
        "    - Selekcija pileta ili praznog polja",
        "Klik desnim tasterom misa",
        "    - Selekcija super pilica",
        "    - Klikni vise puta da bi rotirao super pilice",
        "",
    },
    QStringList{
        "BODOVANJE:",
        "",
        "5 u redu - 10",
        "6 u redu - 15",
        "7 u redu - 20",
        "8 u redu - 30",
        "9 u redu - 40",
        "10 u redu - 50",
        "",
        "BONUS",
        "",
        "Ako napravis nekoliko linija pilica za redom",
        "dobijes bonus. Prva linija se boduje ",
        "standardno, druga se duplira,",
        "treca - puta 3, i tako dalje.",
        "",
    },
    QStringList{
        "BRISANJE:",
        "",
        "Posle svakih 500 poena koje sakupis,",
        "dobijes 10 sekundi da pobrises pilice. ",
        "Klikni na bilo koje pile ",
        "i ono ce biti obrisano sa table.",
        "",
    },
    QStringList{
        "SUPER DAZURA:",
        "",
        "DZOKER",
        "     Zamenjuje pile bilo koje boje",
        "PILOT",
        "     Pilot moze da preskoci pilice.",
        "     Moze da doskoci samo na prazno polje.",
        "DUH",
        "     Duh moze da preskoci pilice.",
        "     Kad doskoci rastera pilice oko sebe.",
        "     Moze da doskoci na bilo koje polje.",
        "BOKSER",
        "     Bokser ce napraviti prolaz kroz pilice.",
        "     Obrisace sve pilice na svom putu.",
        "     Moze da doskoci na bilo koje polje.",
        "",
        "",
        "RECI ZA VARANJE:",
        "",
        "SUPERCHICK",
        "CLEARALL",
        "CLEAR1, CLEAR2, CLEAR3, CLEAR4",
        "CLEAR5, CLEAR6, CLEAR7, CLEAR8",
    },
};

// Builds one language's texts: the caption, the close label, the four super names and the four
// sections.
HelpTexts column(bool serbian) {
    // Each Row holds both languages, so one flag picks the same column for every text.
    auto pick = [serbian](const Row &row) { return QString::fromLatin1(serbian ? row.serbian : row.english); };
    // superNames starts empty in the aggregate and is filled by the loop below; the sections are
    // taken whole from the chosen array.
    HelpTexts texts{pick(kCaption), pick(kClose), {}, serbian ? kSerbian : kEnglish};
    // The names are copied by index, so superNames[i] stays paired with kSuperNames[i].
    for (size_t i = 0; i < texts.superNames.size(); ++i)
        texts.superNames[i] = pick(kSuperNames[i]);
    return texts;
}

} // namespace

// Returns texts that live until the program ends.
const HelpTexts &helpTexts(int16_t language) {
    // Both statics are built on the first call only, and C++ makes that first initialisation run
    // once, even across threads.
    static const HelpTexts english = column(false);
    static const HelpTexts serbian = column(true);
    // Only lang::Serbian selects Serbian; any other value, including an unknown one, gives
    // English.
    return language == lang::Serbian ? serbian : english;
}
