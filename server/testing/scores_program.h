// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QStringList>

// Starts the zandrel-scores program at `program` listening on a free port of
// 127.0.0.1 and reads the port from the line that tells it; what it said up
// to then goes to *said. 0 when it did not come up.
quint16 startScoresProgram(QProcess &process, const QString &program, const QStringList &arguments,
                           QByteArray *said = nullptr);

// Asks it to stop as a service manager would (SIGTERM); its exit code, or -1.
int stopScoresProgram(QProcess &process);
