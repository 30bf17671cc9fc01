// The real zandrel-scores program, started as its own process.
#include "http_exchange.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>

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

// Starts the program on a free port and reads the port from its first line.
quint16 startListening(QProcess &process, const QStringList &arguments) {
    process.setReadChannel(QProcess::StandardError);
    process.start(Program, QStringList{"--listen", "127.0.0.1:0"} + arguments);
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)/"));
    QByteArray seen;
    while (process.waitForReadyRead(30000)) {
        seen += process.readAllStandardError();
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(seen));
        if (match.hasMatch())
            return quint16(match.captured(1).toUInt());
    }
    ADD_FAILURE() << "the program did not start: " << seen.toStdString();
    return 0;
}

int stop(QProcess &process) {
    ::kill(pid_t(process.processId()), SIGTERM);
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(Program, HelpAndVersion) {
    const Finished help = runToEnd({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *option : {"--listen", "--database", "--limit", "--max-request-bytes", "--notice-eng",
                               "--notice-srp", "--trusted-proxy", "--version"})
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
              "sve u redu###OK1#obavestenjeeng#Hello#krajobavestenjeeng#");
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
