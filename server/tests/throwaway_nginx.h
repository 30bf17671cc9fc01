// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// nginx as the load balancer in front of zandrel-scores instances, with the
// site configuration the README gives (server/deploy), started as the
// test's own user with its prefix, configuration, pid and log files in a
// temporary folder, on a free port of 127.0.0.1. Stopped with this object.
class ThrowawayNginx {
public:
    // The installed nginx, or empty.
    static QString program();
    // Nothing, with the reason in *whyNot, when nginx would not start;
    // `upstreams` are the ports of the two instances.
    static std::unique_ptr<ThrowawayNginx> start(const QList<quint16> &upstreams, QString *whyNot);
    ~ThrowawayNginx();

    quint16 port() const { return port_; }
    // The site configuration exactly as it was started.
    const QString &siteConfiguration() const { return site_; }

private:
    ThrowawayNginx() = default;
    bool run(const QStringList &arguments, QString *problem);

    QString program_;
    QTemporaryDir folder_;
    QString site_;
    quint16 port_ = 0;
    bool running_ = false;
};
