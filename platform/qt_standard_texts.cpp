// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtGlobal>

// Qt writes some words itself: the buttons of message boxes and the entries
// of the standard context menus of text boxes and scroll bars. The game's
// translation gives them too, under Qt's own contexts and spelled exactly as
// Qt spells them, so that a player meets one language in every window. Qt
// asks for them itself; they are named here so that lupdate, which keeps a
// text only while the sources name it, keeps them in the translation.
namespace {

struct QtWord {
    const char *context;
    const char *text;
};

// clang-format off
[[maybe_unused]] constexpr QtWord kQtWords[] = {
    // Message box buttons; the GNOME theme spells OK with an access key.
    {"QPlatformTheme",     QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")},
    {"QPlatformTheme",     QT_TRANSLATE_NOOP("QPlatformTheme", "&No")},
    {"QPlatformTheme",     QT_TRANSLATE_NOOP("QPlatformTheme", "OK")},
    {"QGnomeTheme",        QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")},
    // One-line text boxes.
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    {"QLineEdit",          QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
    // Text boxes of several lines.
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")},
    {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")},
    // Scroll bars.
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Scroll here")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Left edge")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Top")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Right edge")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Bottom")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Page left")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Page up")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Page right")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Page down")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Scroll left")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Scroll up")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Scroll right")},
    {"QScrollBar",         QT_TRANSLATE_NOOP("QScrollBar", "Scroll down")},
};
// clang-format on

} // namespace
