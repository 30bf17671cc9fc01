// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "throwaway_nginx.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The README's example listens on port 80 and knows its instances on 8081
// and 8082; the test puts its own ports in those places.
const char ListenPlace[] = "listen 80;";
// Each place ends in a space, so a longer port such as 80810 cannot be matched as 8081 by mistake.
const char UpstreamPlaces[][32] = {"server 127.0.0.1:8081 ", "server 127.0.0.1:8082 "};

// Port 0 lets the system choose a free port. The probe closes it on return so nginx can bind it,
// though another process may take it first. Returns 0 when nothing can listen.
quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Exactly one match is required. None, or several, means the site file no longer has the shape the
// test rewrites, and start gives up with that reason.
bool replaceOnce(QString &text, const QString &place, const QString &with, QString *problem) {
    if (text.count(place) != 1) {
        *problem = QStringLiteral("the site configuration should hold \"%1\" once").arg(place);
        return false;
    }
    text.replace(place, with);
    return true;
}

// Opening WriteOnly truncates an earlier file, which matters when a retry rewrites the same two
// files. Returns true only when open, write and flush all succeed.
bool writeFile(const QString &path, const QString &text, QString *problem) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.flush())
        return true;
    *problem = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
}

// Everything nginx would otherwise put under /var and /run goes into the
// test's folder; the site itself comes from the README's file.
QString mainConfiguration(const QString &folder) {
    // One worker, and every path nginx writes lies under the folder, so no rights to system
    // folders are needed. site.conf is the file that start writes beside it.
    return QStringLiteral("worker_processes 1;\n"
                          "pid %1/nginx.pid;\n"
                          "error_log %1/error.log warn;\n"
                          "events { worker_connections 1024; }\n"
                          "http {\n"
                          "    access_log %1/access.log;\n"
                          "    client_body_temp_path %1/body;\n"
                          "    proxy_temp_path %1/proxy;\n"
                          "    fastcgi_temp_path %1/fastcgi;\n"
                          "    uwsgi_temp_path %1/uwsgi;\n"
                          "    scgi_temp_path %1/scgi;\n"
                          "    include %1/site.conf;\n"
                          "}\n")
        .arg(folder);
}

} // namespace

// When a path list is given, only /usr/sbin is searched; an empty result means nginx is not there.
QString ThrowawayNginx::program() {
    return QStandardPaths::findExecutable(QStringLiteral("nginx"), {QStringLiteral("/usr/sbin")});
}

// The order is: find nginx, check the temporary folder, read the site file, put in the upstream
// ports, then up to five tries of a fresh port, both configuration files and a start. On a null
// return, *whyNot holds the last reason.
std::unique_ptr<ThrowawayNginx> ThrowawayNginx::start(const QList<quint16> &upstreams, QString *whyNot) {
    std::unique_ptr<ThrowawayNginx> nginx(new ThrowawayNginx);
    nginx->program_ = program();
    if (nginx->program_.isEmpty()) {
        *whyNot = QStringLiteral("nginx is not installed (no /usr/sbin/nginx); scripts/install-deps.sh installs it");
        return nullptr;
    }
    // The folder is made along with the object; if it could not be made, the start ends here.
    if (!nginx->folder_.isValid()) {
        *whyNot = QStringLiteral("no temporary folder: ") + nginx->folder_.errorString();
        return nullptr;
    }
    const QString folder = nginx->folder_.path();
    // As root, nginx's workers run as nobody and must reach their folders.
    if (::geteuid() == 0)
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther | QFile::ReadOther);

    QFile site(QStringLiteral(ZANDREL_NGINX_SITE));
    if (!site.open(QIODevice::ReadOnly)) {
        *whyNot = QStringLiteral("cannot read %1").arg(site.fileName());
        return nullptr;
    }
    nginx->site_ = QString::fromUtf8(site.readAll());
    // Only the first two ports are used; with fewer, the README's remaining port stays in the
    // site.
    for (qsizetype i = 0; i < upstreams.size() && i < 2; ++i) {
        if (!replaceOnce(nginx->site_, QLatin1String(UpstreamPlaces[i]),
                         QStringLiteral("server 127.0.0.1:%1 ").arg(upstreams[i]), whyNot))
            return nullptr;
    }
    // A port taken between the probe and the start is simply tried again.
    const QString template_ = nginx->site_;
    for (int attempt = 0; attempt < 5; ++attempt) {
        nginx->port_ = freePort();
        // Each try starts again from the text as it was before the listen line was replaced. Text
        // already changed would no longer hold "listen 80;", and every later try would fail.
        nginx->site_ = template_;
        // Any failure here moves on to the next try, keeping its reason in *whyNot.
        if (nginx->port_ == 0 ||
            !replaceOnce(nginx->site_, QLatin1String(ListenPlace),
                         QStringLiteral("listen 127.0.0.1:%1;").arg(nginx->port_), whyNot) ||
            !writeFile(folder + QStringLiteral("/site.conf"), nginx->site_, whyNot) ||
            !writeFile(folder + QStringLiteral("/nginx.conf"), mainConfiguration(folder), whyNot))
            continue;
        // Started as a daemon: nginx returns once its port is open.
        nginx->running_ = nginx->run({}, whyNot);
        // running_ tells the destructor there is an nginx to stop.
        if (nginx->running_)
            return nginx;
    }
    return nullptr;
}

// There is nothing to stop when start never got nginx running.
ThrowawayNginx::~ThrowawayNginx() {
    if (!running_)
        return;
    QFile pidFile(folder_.filePath(QStringLiteral("nginx.pid")));
    // An unreadable pid file, or one that holds no number, gives pid 0; the stop is then sent
    // without waiting for nginx to end.
    const pid_t pid = pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toInt()) : 0;
    // Watched before it is told to stop, so its end cannot be missed; the
    // folder goes only once nginx is gone.
    const int watch = pid > 0 ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1;
    run({QStringLiteral("-s"), QStringLiteral("stop")}, nullptr);
    // Waits up to 30 seconds for the pidfd to become readable, which happens when the process
    // ends. The member folder_ is removed only after this body returns.
    if (watch >= 0) {
        pollfd ended{watch, POLLIN, 0};
        ::poll(&ended, 1, 30000);
        ::close(watch);
    }
}

// Each call passes the folder as the prefix, plus nginx.conf and error.log, then the given
// arguments. Returns true only on a normal exit with code 0 within 30 seconds.
bool ThrowawayNginx::run(const QStringList &arguments, QString *problem) {
    const QString folder = folder_.path();
    QProcess nginx;
    nginx.setProcessChannelMode(QProcess::MergedChannels);
    nginx.start(program_,
                QStringList{QStringLiteral("-p"), folder, QStringLiteral("-c"), folder + QStringLiteral("/nginx.conf"),
                            QStringLiteral("-e"), folder + QStringLiteral("/error.log")} +
                    arguments);
    const bool finished = nginx.waitForFinished(30000);
    if (finished && nginx.exitStatus() == QProcess::NormalExit && nginx.exitCode() == 0)
        return true;
    // A run that outlasts the wait is killed.
    if (!finished)
        nginx.kill();
    // problem may be null, as it is for the stop. Otherwise it gets nginx's merged output and the
    // last 1500 bytes of its error log.
    if (problem) {
        QFile log(folder + QStringLiteral("/error.log"));
        log.open(QIODevice::ReadOnly);
        *problem = QStringLiteral("nginx failed: %1 %2")
                       .arg(QString::fromLocal8Bit(nginx.readAll()), QString::fromLocal8Bit(log.readAll().right(1500)))
                       .trimmed();
    }
    return false;
}
