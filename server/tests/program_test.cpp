// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real zandrel-scores program, started as its own process.
#include "http_exchange.h"
#include "scores_program.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString Program = QStringLiteral(ZANDREL_SCORES_PROGRAM);

struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Finished runToEnd(const QStringList &arguments) {
    QProcess process;
    process.start(Program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

quint16 startListening(QProcess &process, const QStringList &arguments) {
    QByteArray said;
    const quint16 port = startScoresProgram(process, Program, arguments, &said);
    if (port == 0)
        ADD_FAILURE() << "the program did not start: " << said.toStdString();
    return port;
}

int stop(QProcess &process) {
    const int code = stopScoresProgram(process);
    EXPECT_NE(code, -1);
    return code;
}

TEST(Program, HelpAndVersion) {
    const Finished help = runToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option :
         {"--listen", "--database", "--limit", "--max-request-bytes", "--notice-eng", "--notice-srp", "--trusted-proxy",
          "--max-connections", "--idle-timeout", "--network-threads", "--version"})
        EXPECT_TRUE(help.output.contains(option)) << option;
    const Finished version = runToEnd({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.startsWith("zandrel-scores ")) << version.output.toStdString();
}

TEST(Program, AMistakeOnTheCommandLineIsExplained) {
    const Finished bad = runToEnd({"--listen", "nowhere"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.errors.contains("--listen")) << bad.errors.toStdString();
}

TEST(Program, AnUnwritableDatabaseFolderStillServesErrors) {
    QProcess process;
    const quint16 port = startListening(process, {"--database", "sqlite:/nonexistent-folder/for/sure/scores.db"});
    ASSERT_NE(port, 0);
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=1&n=a&s=1&g=1&l=eng").body, "sve u redu###greska");
    EXPECT_EQ(stop(process), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("database error"));
}

TEST(Program, ServesSubmissionsAndKeepsThemAcrossARestart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString database = QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("new/../scores.db"));
    QProcess first;
    quint16 port = startListening(first, {"--database", database, "--notice-eng", "Hello"});
    ASSERT_NE(port, 0);
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=20007&n=Ana&s=120&g=77&l=eng").body,
              "sve u redu###OK1#obavestenjeeng#\nHello#krajobavestenjeeng#");
    EXPECT_EQ(stop(first), 0);
    const QByteArray log = first.readAllStandardError();
    EXPECT_TRUE(log.contains("GET /getscore.asp 200")) << log.toStdString();

    QProcess second;
    port = startListening(second, {"--database", database});
    ASSERT_NE(port, 0);
    EXPECT_EQ(httpGet(port, "/getscore.asp?v=20007&n=Ana&s=120&g=77&l=eng").body, "sve u redu###vec je na listi");
    EXPECT_TRUE(httpGet(port, "/zandrel/highscores.asp").body.contains(">Ana<"));
    EXPECT_EQ(stop(second), 0);
}

} // namespace
