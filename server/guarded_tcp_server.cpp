// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "guarded_tcp_server.h"

#include "protocol/score_protocol.h"

#include <QTcpSocket>

GuardedTcpServer::GuardedTcpServer(qint64 maximumRequestBytes, QObject *parent)
    : QTcpServer(parent), maximumRequestBytes_(maximumRequestBytes) {}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // Connected before the HTTP layer sees the socket, so this runs first on
    // every arrival of data. Bytes are counted from the last reply on: a
    // connection kept open for many requests is judged request by request.
    auto pending = std::make_shared<qint64>(0);
    auto refused = std::make_shared<bool>(false);
    connect(socket, &QTcpSocket::bytesWritten, socket, [pending] { *pending = 0; });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending, refused] {
        if (*refused) {
            socket->readAll();
            return;
        }
        *pending += socket->bytesAvailable();
        if (*pending <= maximumRequestBytes_)
            return;
        *refused = true;
        socket->readAll();
        const QByteArray body = QByteArray(ScoreProtocol::HandledMarker) + ScoreProtocol::ErrorMarker;
        socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain; charset=utf-8\r\n"
                      "Connection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
        emit requestRefused(socket->peerAddress(), *pending);
    });
    addPendingConnection(socket);
}
