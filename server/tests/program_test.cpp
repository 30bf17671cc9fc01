// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real zandrel-scores program, started as its own process.
#include "http_exchange.h"
#include "scores_program.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

const QString Program = QStringLiteral(ZANDREL_SCORES_PROGRAM);

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Up to 30 s for the program to end. A timeout records a failure but still returns whatever exit
// code and output the process holds.
Finished runToEnd(const QStringList &arguments) {
    QProcess process;
    process.start(Program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// said: what the program said before it listened.
quint16 startListening(QProcess &process, const QStringList &arguments, QByteArray *said = nullptr) {
    QByteArray seen;
    // A port of 0 means the program never got to listening, and the text it printed is put in the
    // failure message.
    const quint16 port = startScoresProgram(process, Program, arguments, &seen);
    if (port == 0)
        ADD_FAILURE() << "the program did not start: " << seen.toStdString();
    if (said)
        *said = seen;
    return port;
}

// Run as root, the program runs as an ordinary user, as its service does,
// so that the permissions of its files bind it; the folder becomes that
// user's.
constexpr uid_t OrdinaryUser = 65534;

// Only when the test runs as root. The folder is handed to user 65534 so that the
// dropped-privilege process can still create its database there.
void runAsOrdinaryUser(QProcess &process, const QTemporaryDir &folder) {
    if (::geteuid() != 0)
        return;
    ASSERT_EQ(::chown(folder.path().toLocal8Bit().constData(), OrdinaryUser, OrdinaryUser), 0);
    // This runs in the child before the program starts. Groups and gid must be dropped before
    // setuid, because after setuid the process may no longer change them; any failure ends the
    // child with 127 rather than letting it run as root.
    process.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(OrdinaryUser) != 0 || ::setuid(OrdinaryUser) != 0)
            ::_exit(127);
    });
}

void setWritable(const QString &path, bool writable) {
    // The permissions are replaced, not added to, so group and others lose all access and only the
    // owner's read, and optionally write, remains.
    ASSERT_TRUE(QFile::setPermissions(path, writable ? QFile::ReadOwner | QFile::WriteOwner : QFile::ReadOwner))
        << path.toStdString();
}

// As an operator mends it: the database file, and the files SQLite made
// beside it meanwhile with the file's permissions.
void makeWritableWithItsCompanions(const QString &database) {
    // The empty suffix is the database file itself, and only the companions that exist are
    // touched.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(database + suffix))
            setWritable(database + suffix, true);
    }
}

// The lines of a log that hold a text.
qsizetype linesWith(const QByteArray &log, const QByteArray &text) {
    // Counts lines, not occurrences, so a text found twice on one line counts once.
    qsizetype count = 0;
    for (const QByteArray &line : log.split('\n'))
        count += line.contains(text) ? 1 : 0;
    return count;
}

int stop(QProcess &process) {
    // A code of -1 from stopScoresProgram counts as a failed stop.
    const int code = stopScoresProgram(process);
    EXPECT_NE(code, -1);
    return code;
}

TEST(Program, HelpAndVersion) {
    const Finished help = runToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--listen", "--database", "--limit", "--max-request-bytes", "--notice-eng",
                               "--notice-srp", "--trusted-proxy", "--max-connections", "--max-connections-per-address",
                               "--idle-timeout", "--header-timeout", "--network-threads", "--version"})
        EXPECT_TRUE(help.output.contains(option)) << option;
    const Finished version = runToEnd({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.startsWith("zandrel-scores ")) << version.output.toStdString();
}

TEST(Program, AMistakeOnTheCommandLineIsExplained) {
    // "nowhere" is no listen address the program accepts. It must exit with 2 and name the option
    // at fault.
    const Finished bad = runToEnd({"--listen", "nowhere"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.errors.contains("--listen")) << bad.errors.toStdString();
}

TEST(Program, AnUnwritableDatabaseFolderStillServesErrors) {
    QProcess process;
    // The program still starts and answers a submission with the error body; the database error
    // shows up on stderr, which is read after the stop.
    const quint16 port = startListening(process, {"--database", "sqlite:/nonexistent-folder/for/sure/scores.db"});
    ASSERT_NE(port, 0);
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=1&n=a&s=1&g=1&l=eng").body, "sve u redu###greska");
    EXPECT_EQ(stop(process), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("database error"));
}

TEST(Program, ADatabaseFileThatCouldNotBeWrittenAtTheStartIsWrittenOnceItCanBe) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("scores.db"));
    const QStringList arguments{"--database", QStringLiteral("sqlite:") + path};
    QProcess first;
    runAsOrdinaryUser(first, folder);
    ASSERT_NE(startListening(first, arguments), 0);
    EXPECT_EQ(stop(first), 0);

    // The file is made read-only only after the first run has created it and stopped.
    setWritable(path, false);
    QProcess second;
    runAsOrdinaryUser(second, folder);
    QByteArray said;
    const quint16 port = startListening(second, arguments, &said);
    ASSERT_NE(port, 0);
    EXPECT_TRUE(said.contains("can be read but not written")) << said.toStdString();
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=1&n=a&s=1&g=1&l=eng").body, "sve u redu###greska");
    EXPECT_EQ(httpGet(port, "/zandrel/highscores.asp").status, 200);

    // The same running process, without a restart, must store the submission once the file and its
    // -wal and -shm companions are writable again.
    makeWritableWithItsCompanions(path);
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=1&n=a&s=1&g=1&l=eng").body, "sve u redu###OK1");
    EXPECT_TRUE(httpGet(port, "/zandrel/highscores.asp").body.contains(">a<"));
    EXPECT_EQ(stop(second), 0);
}

TEST(Program, RunningOutOfDescriptorsIsLoggedOnceAsAcceptingPausesAndOnceAsItResumes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess process;
    // Far fewer descriptors than the connections that come.
    process.setChildProcessModifier([] {
        // Soft and hard limits are both 64, so the 100 held connections run out of descriptors.
        const rlimit few{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &few) != 0)
            ::_exit(127);
    });
    const quint16 port =
        startListening(process, {"--database", "sqlite:" + folder.filePath("scores.db"), "--max-connections", "1000",
                                 "--max-connections-per-address", "1000"});
    ASSERT_NE(port, 0);

    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 100; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(held.back()->waitForConnected(10000)) << i;
    }
    QByteArray log;
    // Reads stderr until the pause line appears or the program stays silent for 10 s.
    while (!log.contains("accepting connections paused") && process.waitForReadyRead(10000))
        log += process.readAllStandardError();
    EXPECT_TRUE(log.contains("accepting connections paused: Too many open files")) << log.toStdString();

    // Closing the held sockets frees descriptors; a served request then shows that accepting
    // resumed.
    held.clear();
    EXPECT_EQ(httpGet(port, "/").status, 200);
    EXPECT_EQ(stop(process), 0);
    // The rest of stderr is read after the stop so that the resume line is counted too.
    log += process.readAllStandardError();
    EXPECT_EQ(linesWith(log, "accepting connections paused"), 1) << log.toStdString();
    EXPECT_EQ(linesWith(log, "accepting connections again"), 1) << log.toStdString();
}

TEST(Program, ServesSubmissionsAndKeepsThemAcrossARestart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The path passes through a folder named new that does not exist, so the run shows that such a
    // path is still accepted.
    const QString database = QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("new/../scores.db"));
    QProcess first;
    quint16 port = startListening(first, {"--database", database, "--notice-eng", "Hello"});
    ASSERT_NE(port, 0);
    // The English notice follows the OK reply between its markers.
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=20007&n=Ana&s=120&g=77&l=eng").body,
              "sve u redu###OK1#obavestenjeeng#\nHello#krajobavestenjeeng#");
    EXPECT_EQ(stop(first), 0);
    const QByteArray log = first.readAllStandardError();
    EXPECT_TRUE(log.contains("GET /getscore.asp 200")) << log.toStdString();

    QProcess second;
    port = startListening(second, {"--database", database});
    ASSERT_NE(port, 0);
    // A second process on the same database, without the notice, reports the same submission as
    // already listed, so the first one was kept.
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=20007&n=Ana&s=120&g=77&l=eng").body, "sve u redu###vec je na listi");
    EXPECT_TRUE(httpGet(port, "/zandrel/highscores.asp").body.contains(">Ana<"));
    EXPECT_EQ(stop(second), 0);
}

} // namespace
