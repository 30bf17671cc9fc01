// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture.h"

#include <QRect>
#include <QString>

#include <cstdint>

// What a caption does when it is set: nothing, spring out and settle (the
// bonus), or pulse while something is under way (a button that connects).
namespace caption_effect {
constexpr int None = 0;
constexpr int SpringOut = 2;
constexpr int Pulse = 3;
} // namespace caption_effect

// What a picture panel of a window shows: a picture strip with its frame count,
// whether its frames cycle and how fast, a caption, visibility, its place and
// its place in the drawing order. Windows paint panels; the game only sets them.
struct Panel {
    enum class Align { Left, Center, Right };

    Picture picture; // frame count travels with the picture
    bool animated = false;
    int frameDelay = 100; // milliseconds between frames
    QString caption;
    Align align = Align::Center;
    bool bold = false;
    uint32_t foreColor = 0xffffffff; // caption colour, 0xAARRGGBB
    int captionEffect = caption_effect::None;
    bool visible = false;
    bool enabled = true; // a button that can be pressed
    QRect geometry;      // relative to parent, or to the client area
    int z = 0;           // larger is in front
    const Panel *parent = nullptr;

    int16_t frames() const { return picture.frames; }
    // Takes another panel's (or a set's) picture with its frame count.
    void show(const Picture &p) { picture = p; }
    void clear() { picture = Picture{}; }
    void moveTo(int left, int top) { geometry.moveTo(left, top); }
    // Position on the client area, through the parents.
    QRect screenGeometry() const { return parent ? geometry.translated(parent->screenGeometry().topLeft()) : geometry; }
    // How a window lines the caption up in the panel's area.
    Qt::Alignment textAlignment() const {
        switch (align) {
        case Align::Left:
            return Qt::AlignLeft | Qt::AlignVCenter;
        case Align::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Align::Center:
            break;
        }
        return Qt::AlignCenter;
    }
};

// A menu item as the game sees it.
struct MenuItem {
    QString caption;
    // An option that is switched on and off: its box shows in both states.
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    // The key that chooses it from anywhere in the window, as the window
    // system writes it ("Ctrl+Q", "F1"); none when empty.
    QString shortcut;
};
