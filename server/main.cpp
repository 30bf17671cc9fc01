// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_server.h"
#include "server_options.h"
#include "stop_signals.h"
#include "store_pool.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void say(FILE *stream, const QString &text) {
    std::fputs(text.toUtf8().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zandrel-scores"));

    const ServerOptions options = parseServerOptions(QCoreApplication::arguments());
    switch (options.action) {
    case ServerOptions::Action::ShowHelp:
    case ServerOptions::Action::ShowVersion:
        say(stdout, options.message);
        return 0;
    case ServerOptions::Action::Fail:
        say(stderr, QStringLiteral("zandrel-scores: ") + options.message +
                        QStringLiteral("\nzandrel-scores --help tells the options."));
        return 2;
    case ServerOptions::Action::Run:
        break;
    }

    StorePool::Options storeOptions;
    storeOptions.store.address = options.database;
    // PostgreSQL: while one worker waits for its group's sync, the next
    // group is already being written. SQLite takes one writer whatever this
    // says.
    storeOptions.workers = 2;
    StorePool store(storeOptions);
    QString problem;
    bool tooNew = false;
    if (!store.open(&problem, &tooNew)) {
        if (tooNew) {
            say(stderr, QStringLiteral("zandrel-scores: %1: %2").arg(options.database.describe(), problem));
            return 1;
        }
        // A database that is not up yet is no reason to stay down: the store
        // keeps trying, and requests are answered with an error until then.
        say(stderr, QStringLiteral("zandrel-scores: %1 cannot be used yet (%2); serving errors until it can")
                        .arg(options.database.describe(), problem.simplified()));
    }

    ScoreServer server(store, options.settings);
    // Before the address is announced: a service manager that stops the
    // server as soon as it listens gets the clean stop too.
    quitOnStopSignals();
    if (!server.start(&problem)) {
        say(stderr, QStringLiteral("zandrel-scores: cannot listen on %1:%2: %3")
                        .arg(options.settings.address.toString())
                        .arg(options.settings.port)
                        .arg(problem));
        return 1;
    }
    const QString host = options.settings.address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + options.settings.address.toString() + QLatin1Char(']')
                             : options.settings.address.toString();
    say(stderr, QStringLiteral("zandrel-scores listening on http://%1:%2/ with %3")
                    .arg(host, QString::number(server.port()), options.database.describe()));

    const int status = application.exec();
    say(stderr, QStringLiteral("zandrel-scores stopped"));
    return status;
}
