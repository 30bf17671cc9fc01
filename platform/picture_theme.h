// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The looks of the game's pictures. Every look has the same strips under the
// same names; the farmyard's lie in ":/pictures/" itself, each other look's in
// a folder of its own there. The look shown is one for the whole program: a
// switch reaches every window, and their renderers draw afresh.
namespace picture_theme {

enum class Theme { Farmyard, Night, HighContrast };
inline constexpr std::array<Theme, 3> kThemes{Theme::Farmyard, Theme::Night, Theme::HighContrast};

// As the settings store keeps it.
QString storedName(Theme theme);
std::optional<Theme> fromStoredName(const QString &name);

// The folder of the look's strips under ":/pictures/": empty for the farmyard.
QString folder(Theme theme);
// The SVG source of a strip in a look.
QString sourcePath(const QString &picture, Theme theme);

Theme current();
void select(Theme theme);

// Captions written straight onto the look's background (the small windows'
// labels), in a colour that reads on it: 0xAARRGGBB.
uint32_t backgroundInk(Theme theme);

// The windows without pictures behind their text (the result, the score
// list's address, the help's text) in the look's colours: 0xAARRGGBB. None
// for the farmyard, where each keeps the colours it is designed with.
struct PlainColours {
    uint32_t back;
    uint32_t ink;
    uint32_t warning; // a message that something is wrong
};
std::optional<PlainColours> plainWindow(Theme theme);

} // namespace picture_theme
