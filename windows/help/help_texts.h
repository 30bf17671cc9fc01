// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>

// The help window's texts, in the language shown. The window caption opens
// with two blanks.
namespace help_texts {

inline QString caption() { return QCoreApplication::translate("HelpWindow", "  Help"); }
inline QString closeButton() { return QCoreApplication::translate("HelpWindow", "Close"); }
// Joker, Pilot, Ghost, Boxer: the names beside the super chickens, read
// through superName().
inline constexpr std::array<const char *, 4> kSuperNames{
    QT_TRANSLATE_NOOP("HelpWindow", "Joker"), QT_TRANSLATE_NOOP("HelpWindow", "Pilot"),
    QT_TRANSLATE_NOOP("HelpWindow", "Ghost"), QT_TRANSLATE_NOOP("HelpWindow", "Boxer")};
inline QString superName(size_t index) { return QCoreApplication::translate("HelpWindow", kSuperNames.at(index)); }

// The help text: rules and mouse, scoring and bonus, clean time, super
// chickens and cheat words. Every line ends with CR LF, and blanks at either
// end of a line belong to it. The Serbian clean time takes four lines.
// clang-format off
inline QString text() {
    return QCoreApplication::translate("HelpWindow",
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
        "CLEAR5, CLEAR6, CLEAR7, CLEAR8\r\n");
}

// The keys of the board and the menus' shortcuts, listed after the help text.
inline QString keys() {
    return QCoreApplication::translate("HelpWindow",
        "\r\n"
        "KEYBOARD:\r\n"
        "\r\n"
        "Arrows - move the cursor over the board\r\n"
        "Space or Enter - as the left mouse button\r\n"
        "Shift+Space or Shift+Enter\r\n"
        "    - as the right mouse button\r\n"
        "F2, F3, F4 - give the chicken under the cursor\r\n"
        "    the Pilot, the Ghost, the Boxer\r\n"
        "F5 - re-draw the next three\r\n"
        "F1 - this help\r\n"
        "Ctrl+Q - exit\r\n");
}
// clang-format on

} // namespace help_texts
