// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture.h"

#include <QString>

#include <vector>

// The hidden picture sets of the main window, by the names the game uses.
namespace pictures {
Picture OrgImage(int code);   // 0..9, 10, 20, 30
Picture MoveImage(int code);  // 0..9, 20
Picture BlinkImage(int code); // 0..9
Picture RollImage(int code);  // 0..9
Picture FlashImage(int code); // 0..9
Picture picNext(int code);    // 0..9
Picture picNextR(int code);   // 0..9
Picture Trag_gore();
Picture Trag_dole();
Picture Trag_levo();
Picture Trag_desno();
Picture imgKamen();
Picture cmdRndOrg();
Picture cmdRndEnter();
Picture cmdRndAnim();
Picture picTegla(int index); // 0 Pilot, 1 Ghost, 2 Boxer
Picture lblSuperIn();
Picture lblSuperMove();
Picture lblSuperOut();

// Every picture the game ships, for loading checks and pre-rendering.
const std::vector<Picture> &all();
// Looks a picture up by name; a null picture when there is none.
Picture byName(const QString &name);
} // namespace pictures
