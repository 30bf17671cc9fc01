// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture.h"

#include <QString>

#include <vector>

// The hidden picture sets of the main window, each named after what it shows.
namespace pictures {
Picture resting(int code);       // 0..9, 10, 20, 30
Picture walking(int code);       // 0..9, 20
Picture blinking(int code);      // 0..9
Picture rollingEyes(int code);   // 0..9
Picture flashing(int code);      // 0..9
Picture queueArriving(int code); // 0..9
Picture queueSettled(int code);  // 0..9
Picture footprintUp();
Picture footprintDown();
Picture footprintLeft();
Picture footprintRight();
Picture stone();
Picture redrawResting();
Picture redrawHovered();
Picture redrawPressed();
Picture stock(int index); // 0 Pilot, 1 Ghost, 2 Boxer
Picture bannerOpening();
Picture bannerSwinging();
Picture bannerClosing();

// Every picture the game ships, for loading checks and pre-rendering.
const std::vector<Picture> &all();
// Looks a picture up by name; a null picture when there is none.
Picture byName(const QString &name);
} // namespace pictures
