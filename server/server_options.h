// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database_address.h"
#include "server_settings.h"

#include <QString>
#include <QStringList>

// The command line of zandrel-scores.
struct ServerOptions {
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    QString message; // the help text, the version or what is wrong
    ServerSettings settings;
    DatabaseAddress database;
};

ServerOptions parseServerOptions(const QStringList &arguments);
