// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/picture_theme.h"

namespace picture_theme {

namespace {

// One row per look: its name in the settings store, its folder under the pictures, and its caption
// ink.
struct Look {
    Theme theme;
    const char *stored;
    const char *folder;
    uint32_t ink;
};

// clang-format off
constexpr Look kLooks[] = {
    {Theme::Farmyard,     "Farmyard",     "",         0xff000000},
    {Theme::Night,        "Night",        "night",    0xfff4eedc},
    {Theme::HighContrast, "HighContrast", "contrast", 0xffffffff},
};
// clang-format on

const Look &look(Theme theme) {
    // A theme not in the table falls back to the first row, the farmyard.
    for (const Look &l : kLooks)
        if (l.theme == theme)
            return l;
    return kLooks[0];
}

// One look for the whole program; select changes it and the painters compare current() with what
// they last painted.
Theme shown = Theme::Farmyard;

} // namespace

QString storedName(Theme theme) { return QString::fromLatin1(look(theme).stored); }

// The name must match exactly, case included; an unknown name gives no theme, leaving the choice
// to the caller.
std::optional<Theme> fromStoredName(const QString &name) {
    for (const Look &l : kLooks)
        if (name == QLatin1String(l.stored))
            return l.theme;
    return std::nullopt;
}

QString folder(Theme theme) { return QString::fromLatin1(look(theme).folder); }

QString sourcePath(const QString &picture, Theme theme) {
    const QString sub = folder(theme);
    // A strip named "hen" comes from ":/pictures/night/hen.svg" in the night look and from
    // ":/pictures/hen.svg" in the farmyard, which has no folder.
    return QStringLiteral(":/pictures/") + (sub.isEmpty() ? QString() : sub + '/') + picture + QStringLiteral(".svg");
}

Theme current() { return shown; }

void select(Theme theme) { shown = theme; }

uint32_t backgroundInk(Theme theme) { return look(theme).ink; }

std::optional<PlainColours> plainWindow(Theme theme) {
    switch (theme) {
    case Theme::Night:
        return PlainColours{0xff232a3a, 0xffeae6da, 0xffff9a8a};
    case Theme::HighContrast:
        return PlainColours{0xff000000, 0xffffffff, 0xffffff00};
    case Theme::Farmyard:
        // The farmyard falls through to no colours, so those windows keep their own.
        break;
    }
    return std::nullopt;
}

} // namespace picture_theme
