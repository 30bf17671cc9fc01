// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class MainWindowCore;
class LocalHallOfFame;
class QtHost;

// Tells the host how each secondary window opens over the main window, and
// that its windows speak the game's language. Each window is built when it
// opens and gone when it closes.
void registerSecondaryWindows(QtHost &host, MainWindowCore &form, LocalHallOfFame &hall);
