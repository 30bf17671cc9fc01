// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's publication against the real score server, started as its own
// program on a free port with an SQLite file.
#include "scores/reply_reading.h"
#include "scores_program.h"
#include "web_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace reply_outcome;

// Each test gets a new temporary directory, so the score server starts with an empty SQLite file.
// The process runs from SetUp until TearDown.
class ScoreServerTest : public WebFixture {
protected:
    QTemporaryDir dir;
    QProcess server;

    void SetUp() override {
        WebFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        QByteArray said;
        // A returned port of 0 means the program did not start. In that case, what it printed is
        // collected in said for the failure message.
        const quint16 port =
            startScoresProgram(server, QStringLiteral(ZANDREL_SCORES_PROGRAM),
                               {"--database", "sqlite:" + dir.filePath(QStringLiteral("scores.db"))}, &said);
        ASSERT_NE(port, 0) << said.toStdString();
        pointAt(QStringLiteral("http://127.0.0.1:%1").arg(port));
    }
    void TearDown() override {
        // The server is only stopped if it is still running, and a clean stop must exit with 0.
        if (server.state() != QProcess::NotRunning) {
            EXPECT_EQ(stopScoresProgram(server), 0);
        }
    }
};

// The database starts empty, so the first publication takes place 1.
TEST_F(ScoreServerTest, TheFirstPublicationTakesPlaceOneAndTheSameGameIsThenAlreadyListed) {
    game.hallNames[0] = QStringLiteral("Ana & Đuro = #1");
    const auto window = openWindow();
    ASSERT_TRUE(publish(*window));
    EXPECT_EQ(webState.replyOutcome, Placed);
    EXPECT_EQ(webState.replyPlace, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], "Congratulation !!!\r\nYou get 1. place on 100 High Scores list.\r\nYou are the BEST !!!!!");

    // Publishing the same hall entry again from the same window must be recognised as already
    // listed.
    ASSERT_TRUE(publish(*window));
    EXPECT_EQ(webState.replyOutcome, AlreadyListed);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], "Your high score is alredy on the list.\r\n Make new one.");
}

} // namespace
