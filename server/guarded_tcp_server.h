// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QTcpServer>

// Listens like QTcpServer, but a connection that sends more than a cap of
// bytes without getting a reply in between is answered "413" and closed
// before the HTTP layer keeps any of it. A submission is a few hundred bytes;
// nothing the game or a browser sends here comes near the cap.
class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(qint64 maximumRequestBytes, QObject *parent = nullptr);

signals:
    void requestRefused(const QHostAddress &peer, qint64 bytes);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    qint64 maximumRequestBytes_;
};
