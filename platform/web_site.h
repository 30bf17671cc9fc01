// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/game_settings.h"

#include <QString>

class Host;
class SettingsStore;

// Where the game's web site lives. Players and clubs that run their own score
// list point the game at it with the setting "WebSite" in section "Settings";
// the default is a placeholder.
namespace web_site {

inline const QString &kSection = game_settings::kSection;
inline const QString kKey = QStringLiteral("WebSite");
inline const QString kDefault = QStringLiteral("http://zandrel.example.com");

// The base address: scheme, host and path, without a slash at the end. A
// stored value that is no http(s) address reads as the default.
QString base(const SettingsStore &store);
// A page under the base address: base + "/" + path.
QString page(const SettingsStore &store, const QString &path);
// The host name, as the connecting captions show it.
QString host(const SettingsStore &store);

// A typed or stored address as the game keeps it: trimmed, without a slash
// at the end; empty when it is no http(s) address with a host.
QString normalised(const QString &text);
// Whether the address is still the placeholder nobody answers at.
bool isPlaceholder(const SettingsStore &store);
// Before the game goes to the web: while the address is the placeholder, the
// player is asked for it first. True once a real address is set.
bool askWhileUnset(const SettingsStore &store, Host &host);

} // namespace web_site
