// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores_program.h"

#include <QRegularExpression>

#include <csignal>

quint16 startScoresProgram(QProcess &process, const QString &program, const QStringList &arguments, QByteArray *said) {
    // The program announces its port on standard error, so that is the channel waitForReadyRead
    // watches.
    process.setReadChannel(QProcess::StandardError);
    process.start(program, QStringList{"--listen", "127.0.0.1:0"} + arguments);
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
    QByteArray seen;
    quint16 port = 0;
    // Output piles up in seen because the announcing line can arrive split over several reads;
    // each wait gives up after 30 s without new output, and the loop also ends once the process
    // has exited, leaving port 0.
    while (port == 0 && process.waitForReadyRead(30000)) {
        seen += process.readAllStandardError();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            port = quint16(match.captured(1).toUInt());
    }
    if (said)
        *said = seen;
    return port;
}

int stopScoresProgram(QProcess &process) {
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(30000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
