// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private PostgreSQL server for tests and benchmarks: a fresh cluster in a
// temporary folder, on a free port of 127.0.0.1 and a socket in that folder,
// stopped and removed again with this object. Run as root, the server runs
// as the postgres user, which PostgreSQL insists on.
class ThrowawayPostgres {
public:
    struct Options {
        bool durable = false; // fsync on, as a real site runs it
    };

    // Nothing, with the reason in *whyNot, when no server could be started
    // (no PostgreSQL programs installed, no postgres user as root, ...).
    static std::unique_ptr<ThrowawayPostgres> start(QString *whyNot, Options options);
    static std::unique_ptr<ThrowawayPostgres> start(QString *whyNot) { return start(whyNot, Options{}); }
    ~ThrowawayPostgres();

    // The server going away and coming back on the same port.
    bool stop(QString *problem = nullptr);
    bool resume(QString *problem = nullptr);

    // Makes an empty database and gives its address for --database.
    QString createDatabase(const QString &name, QString *problem);
    quint16 port() const { return port_; }

private:
    ThrowawayPostgres() = default;
    bool run(const QString &program, const QStringList &arguments, QString *problem, int limitMs = 60000);

    QString binaries_;
    QTemporaryDir folder_;
    QString dataFolder_;
    bool asPostgresUser_ = false;
    bool durable_ = false;
    bool running_ = false;
    quint16 port_ = 0;
};
