// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"

#include <array>

// The help window's texts, English and Serbian side by side. The window
// captions open with two blanks.
namespace help_texts {

inline constexpr Bilingual kCaption{"  Help", "  Uputstvo"};
inline constexpr Bilingual kClose{"Close", "Zatvori"};
// Joker, Pilot, Ghost, Boxer: the names beside the super chickens.
inline constexpr std::array<Bilingual, 4> kSuperNames{
    {{"Joker", "Dzoker"}, {"Pilot", "Pilot"}, {"Ghost", "Duh"}, {"Boxer", "Bokser"}}};

// The help text: rules and mouse, scoring and bonus, clean time, super
// chickens and cheat words. Every line ends with CR LF, and blanks at either
// end of a line belong to it. The Serbian clean time takes four lines.
// clang-format off
inline constexpr Bilingual kText{
    "Align five or more chicken of the same color\r\n"
    "in vertical, horizontal or diagonal lines. \r\n"
    "\r\n"
    "Mouse left button click\r\n"
    "    - Select chicken or target field\r\n"
    "Mouse right button click\r\n"
    "    - Select super chicken\r\n"
    "    - Click again to rotate through super chicken\r\n"
    "\r\n"
    "SCORING:\r\n"
    "\r\n"
    "5 in line - 10\r\n"
    "6 in line - 15\r\n"
    "7 in line - 20\r\n"
    "8 in line - 30\r\n"
    "9 in line - 40\r\n"
    "10 in line - 50\r\n"
    "\r\n"
    "BONUS\r\n"
    "\r\n"
    "Build several lines in consecutive turns\r\n"
    "to get the bonus. The first line scores\r\n"
    "as usual, the second is doubled,\r\n"
    "the third is tripled and so on.\r\n"
    "\r\n"
    "CLEAN TIME:\r\n"
    "\r\n"
    "After every 500 points you collected,\r\n"
    "you got 10 seconds clear time, click\r\n"
    "on any chicken to remove it from board.\r\n"
    "\r\n"
    "SUPER CHICKEN:\r\n"
    "\r\n"
    "JOKER\r\n"
    "     Multicolor chicken\r\n"
    "PILOT\r\n"
    "     Pilot jumps over other chicken.\r\n"
    "     Target: Empty field\r\n"
    "GHOST\r\n"
    "     Ghost jumps over other chicken.\r\n"
    "     Removes all chicken around.\r\n"
    "     Target: Empty or chicken field\r\n"
    "BOXER\r\n"
    "     Boxer makes his path through chicken.\r\n"
    "     Removes all chicken on it's path.\r\n"
    "     Target: Empty or chicken field\r\n"
    "\r\n"
    "\r\n"
    "CHEAT MODE KEYWORDS:\r\n"
    "\r\n"
    "SUPERCHICK\r\n"
    "CLEARALL\r\n"
    "CLEAR1, CLEAR2, CLEAR3, CLEAR4\r\n"
    "CLEAR5, CLEAR6, CLEAR7, CLEAR8\r\n",
    "Poredjaj pet ili vise pilica iste boje\r\n"
    "vertikalno, horizontalno ili dijagonalno. \r\n"
    "\r\n"
    "Klik levim tasterom misa\r\n"
    "    - Selekcija pileta ili praznog polja\r\n"
    "Klik desnim tasterom misa\r\n"
    "    - Selekcija super pilica\r\n"
    "    - Klikni vise puta da bi rotirao super pilice\r\n"
    "\r\n"
    "BODOVANJE:\r\n"
    "\r\n"
    "5 u redu - 10\r\n"
    "6 u redu - 15\r\n"
    "7 u redu - 20\r\n"
    "8 u redu - 30\r\n"
    "9 u redu - 40\r\n"
    "10 u redu - 50\r\n"
    "\r\n"
    "BONUS\r\n"
    "\r\n"
    "Ako napravis nekoliko linija pilica za redom\r\n"
    "dobijes bonus. Prva linija se boduje \r\n"
    "standardno, druga se duplira,\r\n"
    "treca - puta 3, i tako dalje.\r\n"
    "\r\n"
    "BRISANJE:\r\n"
    "\r\n"
    "Posle svakih 500 poena koje sakupis,\r\n"
    "dobijes 10 sekundi da pobrises pilice. \r\n"
    "Klikni na bilo koje pile \r\n"
    "i ono ce biti obrisano sa table.\r\n"
    "\r\n"
    "SUPER DAZURA:\r\n"
    "\r\n"
    "DZOKER\r\n"
    "     Zamenjuje pile bilo koje boje\r\n"
    "PILOT\r\n"
    "     Pilot moze da preskoci pilice.\r\n"
    "     Moze da doskoci samo na prazno polje.\r\n"
    "DUH\r\n"
    "     Duh moze da preskoci pilice.\r\n"
    "     Kad doskoci rastera pilice oko sebe.\r\n"
    "     Moze da doskoci na bilo koje polje.\r\n"
    "BOKSER\r\n"
    "     Bokser ce napraviti prolaz kroz pilice.\r\n"
    "     Obrisace sve pilice na svom putu.\r\n"
    "     Moze da doskoci na bilo koje polje.\r\n"
    "\r\n"
    "\r\n"
    "RECI ZA VARANJE:\r\n"
    "\r\n"
    "SUPERCHICK\r\n"
    "CLEARALL\r\n"
    "CLEAR1, CLEAR2, CLEAR3, CLEAR4\r\n"
    "CLEAR5, CLEAR6, CLEAR7, CLEAR8\r\n",
};
// clang-format on

} // namespace help_texts
