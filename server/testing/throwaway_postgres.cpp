// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "throwaway_postgres.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace {

// Debian keeps each major version's programs in its own folder.
QString postgresBinaries() {
    // Sorted newest first, so the highest installed major version is the one used.
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    // Numeric mode compares digit runs as numbers, so ["9.6", "16", "15"] sorts descending to
    // ["16", "15", "9.6"] instead of putting "9.6" first.
    numeric.setNumericMode(true);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return numeric.compare(a, b) > 0; });
    // The first folder holding both an executable initdb and pg_ctl wins; an empty result means
    // none qualified, which start reports as not installed.
    for (const QString &name : names) {
        const QString bin = versions.filePath(name + QStringLiteral("/bin"));
        if (QFileInfo(bin + QStringLiteral("/initdb")).isExecutable() &&
            QFileInfo(bin + QStringLiteral("/pg_ctl")).isExecutable())
            return bin;
    }
    return {};
}

// Port 0 lets the system pick; the probe stops listening when it goes out of scope, so the port is
// free only at that moment, which is why start retries.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace

// The steps run in order: find the programs, check the temporary folder, hand it to postgres when
// root, initdb once, then start on up to five probed ports.
std::unique_ptr<ThrowawayPostgres> ThrowawayPostgres::start(QString *whyNot, Options options) {
    std::unique_ptr<ThrowawayPostgres> server(new ThrowawayPostgres);
    server->durable_ = options.durable;
    server->binaries_ = postgresBinaries();
    if (server->binaries_.isEmpty()) {
        *whyNot = QStringLiteral("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb); "
                                 "scripts/install-deps.sh installs it");
        return nullptr;
    }
    if (!server->folder_.isValid()) {
        *whyNot = QStringLiteral("no temporary folder: ") + server->folder_.errorString();
        return nullptr;
    }
    server->dataFolder_ = server->folder_.filePath(QStringLiteral("data"));
    // PostgreSQL refuses to run as root, so initdb and pg_ctl run as postgres, which must own the
    // folder to create the data folder inside it.
    if (::geteuid() == 0) {
        const passwd *postgres = ::getpwnam("postgres");
        if (!postgres) {
            *whyNot = QStringLiteral("running as root, and there is no postgres user to run PostgreSQL as");
            return nullptr;
        }
        if (::chown(server->folder_.path().toLocal8Bit().constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
            *whyNot = QStringLiteral("cannot hand the temporary folder to the postgres user");
            return nullptr;
        }
        // From here on run wraps every program in runuser.
        server->asPostgresUser_ = true;
    }
    // Trust authentication lets the postgres user connect without a password; --no-sync skips
    // flushing the new cluster to disk.
    if (!server->run(QStringLiteral("initdb"),
                     {QStringLiteral("-D"), server->dataFolder_, QStringLiteral("-U"), QStringLiteral("postgres"),
                      QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                      QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
                     whyNot))
        return nullptr;
    // A port taken between the probe and the start is simply tried again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        server->port_ = freePort();
        // A failed resume leaves its reason in *whyNot, so after five failures the last reason is
        // what the caller sees.
        if (server->port_ != 0 && server->resume(whyNot))
            return server;
    }
    return nullptr;
}

// The body runs before the members are destroyed, so the server is stopped before QTemporaryDir
// removes its folder.
ThrowawayPostgres::~ThrowawayPostgres() {
    if (running_)
        stop();
}

// Output of both channels is merged so a failure message carries whatever the program printed;
// success means a normal exit with code 0 within limitMs.
bool ThrowawayPostgres::run(const QString &program, const QStringList &arguments, QString *problem, int limitMs) {
    QProcess process;
    process.setWorkingDirectory(folder_.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString path = binaries_ + QLatin1Char('/') + program;
    if (asPostgresUser_)
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), path} +
                          arguments);
    else
        process.start(path, arguments);
    const bool finished = process.waitForFinished(limitMs);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    // A program still running after limitMs is killed, and its output so far goes into the
    // message.
    if (!finished)
        process.kill();
    if (problem) {
        *problem = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed());
        // A program that never started has no output, so the message names what could not be
        // launched: runuser when wrapping, otherwise the program itself.
        if (process.error() == QProcess::FailedToStart)
            *problem =
                QStringLiteral("%1 could not be started").arg(asPostgresUser_ ? QStringLiteral("runuser") : path);
    }
    return false;
}

bool ThrowawayPostgres::stop(QString *problem) {
    // Fast mode disconnects clients instead of waiting for them; -w waits until the server is
    // down. If pg_ctl fails, running_ stays true, so the destructor tries again.
    running_ = !run(QStringLiteral("pg_ctl"),
                    {QStringLiteral("stop"), QStringLiteral("-D"), dataFolder_, QStringLiteral("-m"),
                     QStringLiteral("fast"), QStringLiteral("-w")},
                    problem);
    return !running_;
}

bool ThrowawayPostgres::resume(QString *problem) {
    const QString settings =
        QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=%3 -c max_connections=40")
            .arg(QString::number(port_), folder_.path(), durable_ ? QStringLiteral("on") : QStringLiteral("off"));
    // -w with -t 60 waits up to 60 s for the server to accept connections; its output goes to
    // server.log.
    running_ = run(QStringLiteral("pg_ctl"),
                   {QStringLiteral("start"), QStringLiteral("-D"), dataFolder_, QStringLiteral("-w"),
                    QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-l"),
                    folder_.filePath(QStringLiteral("server.log")), QStringLiteral("-o"), settings},
                   problem);
    // The server writes its own startup errors to the log given with -l, so the last 2000 bytes of
    // it are added to pg_ctl's message.
    if (!running_ && problem) {
        QFile log(folder_.filePath(QStringLiteral("server.log")));
        if (log.open(QIODevice::ReadOnly))
            *problem += QStringLiteral("\n") + QString::fromLocal8Bit(log.readAll().right(2000));
    }
    return running_;
}

QString ThrowawayPostgres::createDatabase(const QString &name, QString *problem) {
    // A connection name per database keeps separate createDatabase calls from sharing one
    // connection.
    const QString connection = QStringLiteral("throwaway-admin-") + name;
    bool created = false;
    {
        // The handle lives in an inner scope because removeDatabase must run after every
        // QSqlDatabase copy is gone.
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        admin.setHostName(QStringLiteral("127.0.0.1"));
        admin.setPort(port_);
        admin.setUserName(QStringLiteral("postgres"));
        admin.setDatabaseName(QStringLiteral("postgres"));
        if (!admin.open()) {
            *problem = admin.lastError().text();
        } else {
            QSqlQuery query(admin);
            // The name comes from the test itself; quoted all the same.
            QString quoted = name;
            // Doubling quotes keeps the name one identifier: a"b becomes "a""b".
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            created = query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(quoted));
            if (!created)
                *problem = query.lastError().text();
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return created ? QStringLiteral("postgresql://postgres@127.0.0.1:%1/%2").arg(port_).arg(name) : QString();
}
