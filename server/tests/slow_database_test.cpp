// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real server over real sockets while its database is held up by
// another program or restarted.
#include "backend_fixture.h"

#include <future>

namespace {

using namespace std::chrono_literals;

using SlowDatabase = BackendTest;

TEST_P(SlowDatabase, ALockedTableDelaysNeitherTheHomePageNorTheListPages) {
    // The kept list outlives the test; a submission waits 300 ms at most.
    startServer(defaults(), 300ms, 1h);
    ASSERT_EQ(submit(QStringLiteral("Ana"), 20, 1), "sve u redu###OK1");
    ASSERT_EQ(submit(QStringLiteral("Bora"), 10, 2), "sve u redu###OK2");
    ASSERT_TRUE(get("/zandrel/highscores.asp").body.contains(">Bora<"));

    TableLock lock(databaseAddress_,
                   QStringLiteral("INSERT INTO scores (name, score, game, version, language, "
                                  "submitted_at, client_address) VALUES ('x', 1, 9, 1, 'eng', '', '')"));
    ASSERT_TRUE(lock.held());
    EXPECT_EQ(get("/").status, 200);
    for (const QByteArray page : {"/zandrel/highscores.asp", "/mirbek/highscores.asp"}) {
        const HttpConnection::Response shown = get(page);
        EXPECT_EQ(shown.status, 200) << page.constData();
        EXPECT_TRUE(shown.body.contains(">Ana<") && shown.body.contains(">Bora<")) << page.constData();
    }
    // The submission gives up after its timeout, with the game's error.
    EXPECT_EQ(submit(QStringLiteral("Cica"), 30, 3), "sve u redu###greska");
    EXPECT_EQ(log_.filter(QStringLiteral("database error")).size(), 1);

    lock.release();
    EXPECT_EQ(submit(QStringLiteral("Cica"), 30, 3), "sve u redu###OK1");
    EXPECT_TRUE(get("/zandrel/highscores.asp").body.contains(">Cica<"));
}

TEST_P(SlowDatabase, TheFirstSubmissionAfterARestartOfPostgreSQLIsTaken) {
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "an SQLite file has no server to restart";
    ASSERT_EQ(submit(QStringLiteral("before"), 20, 1), "sve u redu###OK1");
    QString problem;
    ThrowawayPostgres *postgres = sharedPostgres(&problem);
    ASSERT_TRUE(postgres->stop(&problem)) << problem.toStdString();
    ASSERT_TRUE(postgres->resume(&problem)) << problem.toStdString();
    EXPECT_EQ(submit(QStringLiteral("after"), 30, 2), "sve u redu###OK1");
    EXPECT_TRUE(get("/zandrel/highscores.asp").body.contains(">after<"));
}

TEST_P(SlowDatabase, ASubmissionRightAfterPostgreSQLIsBackIsTakenThoughManyFailedMeanwhile) {
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "an SQLite file has no server to restart";
    ASSERT_EQ(submit(QStringLiteral("before"), 20, 1), "sve u redu###OK1");
    QString problem;
    ThrowawayPostgres *postgres = sharedPostgres(&problem);
    ASSERT_TRUE(postgres->stop(&problem)) << problem.toStdString();
    EXPECT_EQ(submit(QStringLiteral("while away"), 10, 2), "sve u redu###greska");

    // Players go on submitting while PostgreSQL starts again: the server
    // finds it gone up to the last moment.
    std::future<bool> resumed = std::async(std::launch::async, [postgres] { return postgres->resume(); });
    for (int game = 3; resumed.wait_for(0s) != std::future_status::ready; ++game)
        submit(QStringLiteral("while starting"), 10, game);
    ASSERT_TRUE(resumed.get());

    EXPECT_EQ(submit(QStringLiteral("after"), 30, 1), "sve u redu###OK1");
}

INSTANTIATE_TEST_SUITE_P(SQLite, SlowDatabase, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SlowDatabase, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
