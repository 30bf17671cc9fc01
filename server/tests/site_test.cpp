// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend_fixture.h"

namespace {

using Site = BackendTest;

// Scores rise with the game number (game 3 scores 30), so each result beats all before it. The
// three-digit padding keeps names from matching inside others: "player3" would also be found
// within "player30", but "player003" is found only once.
TEST_P(Site, ListPagesShowTheHundredBestInEitherLanguage) {
    // Each better than all before it.
    for (int game = 1; game <= 102; ++game) {
        const QString name = QStringLiteral("player%1").arg(game, 3, 10, QLatin1Char('0'));
        // The number after OK is the place. Every new score is the highest so far, so each reply
        // says first place.
        ASSERT_EQ(submit(name, game * 10, game), "sve u redu###OK1") << name.toStdString();
    }

    const HttpConnection::Response english = get("/zandrel/highscores.asp");
    ASSERT_TRUE(english.ok);
    EXPECT_EQ(english.status, 200);
    EXPECT_EQ(english.headers.value("content-type"), "text/html; charset=utf-8");
    EXPECT_TRUE(english.body.contains("100 High Scores"));
    // 102 results were submitted but only 100 rows are shown, plus one heading row.
    EXPECT_EQ(english.body.count("<tr"), 101); // the heading and 100 results
    EXPECT_TRUE(english.body.contains("player102"));
    EXPECT_TRUE(english.body.contains("player003"));
    // The two lowest scores, player001 (10) and player002 (20), fall off, so player003 (30) is the
    // last of the hundred.
    EXPECT_FALSE(english.body.contains("player002"));
    // Higher scores come earlier on the page.
    EXPECT_LT(english.body.indexOf("player102"), english.body.indexOf("player101"));

    // The same list under the other path, in Serbian and with its language tag.
    const HttpConnection::Response serbian = get("/mirbek/highscores.asp");
    ASSERT_TRUE(serbian.ok);
    EXPECT_EQ(serbian.status, 200);
    EXPECT_TRUE(serbian.body.contains("100 najboljih rezultata"));
    EXPECT_TRUE(serbian.body.contains("lang=\"sr-Latn\""));
    EXPECT_EQ(serbian.body.count("<tr"), 101);
}

// The names hold HTML tags, quotes and an ampersand, non-ASCII letters, and Qt argument markers.
// Each must reach the page escaped or unchanged, never run as markup or replaced with other text.
TEST_P(Site, NamesAreEscapedOnThePages) {
    // The scores fall with each submission, so the places come back as 1 to 4.
    ASSERT_EQ(submit(QStringLiteral("<script>x</script>"), 50, 1), "sve u redu###OK1");
    ASSERT_EQ(submit(QStringLiteral("\"Q\" & 'S'"), 40, 2), "sve u redu###OK2");
    ASSERT_EQ(submit(QStringLiteral("Đorđe Čačak"), 30, 3), "sve u redu###OK3");
    ASSERT_EQ(submit(QStringLiteral("%1 %2"), 20, 4), "sve u redu###OK4");

    for (const char *page : {"/zandrel/highscores.asp", "/mirbek/highscores.asp"}) {
        const QByteArray body = get(page).body;
        EXPECT_FALSE(body.contains("<script>")) << page;
        EXPECT_TRUE(body.contains("&lt;script&gt;x&lt;/script&gt;")) << page;
        EXPECT_TRUE(body.contains("&quot;Q&quot; &amp; &#39;S&#39;")) << page;
        // Compared as UTF-8 bytes, the charset the pages declare.
        EXPECT_TRUE(body.contains(QStringLiteral("Đorđe Čačak").toUtf8())) << page;
        // The angle brackets on both sides show that the markers fill a whole cell unchanged.
        EXPECT_TRUE(body.contains(">%1 %2<")) << page;
    }
}

// Nothing is submitted here, so the page shows its message instead of an empty table.
TEST_P(Site, AnEmptyListSaysSo) {
    const HttpConnection::Response page = get("/zandrel/highscores.asp");
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.body.contains("Nobody is on the list yet"));
    EXPECT_FALSE(page.body.contains("<table"));
}

TEST_P(Site, HomePageLinksBothListsAndThePicturesAreServed) {
    const HttpConnection::Response home = get("/");
    EXPECT_EQ(home.status, 200);
    // The links are relative, with no leading slash.
    EXPECT_TRUE(home.body.contains("href=\"zandrel/highscores.asp\""));
    EXPECT_TRUE(home.body.contains("href=\"mirbek/highscores.asp\""));
    EXPECT_TRUE(home.body.contains("name=\"viewport\""));

    for (const char *picture : {"/title-eng.svg", "/title-srp.svg", "/favicon.svg"}) {
        const HttpConnection::Response svg = get(picture);
        EXPECT_EQ(svg.status, 200) << picture;
        EXPECT_EQ(svg.headers.value("content-type"), "image/svg+xml") << picture;
        EXPECT_TRUE(svg.body.startsWith("<svg")) << picture;
    }
}

TEST_P(Site, PathsForgiveCapitals) {
    ASSERT_EQ(submit(QStringLiteral("a"), 1, 1), "sve u redu###OK1");
    EXPECT_EQ(get("/Zandrel/HighScores.asp").status, 200);
    // Score 2 beats the earlier score 1, so this submission takes first place even though its path
    // is written in capitals.
    EXPECT_EQ(get("/GetScore.asp?v=1&n=b&s=2&g=2&l=eng").body, "sve u redu###OK1");
}

TEST_P(Site, UnknownPathsAndOtherMethodsAreTurnedAway) {
    EXPECT_EQ(get("/admin").status, 404);
    // A folder path without a page name is unknown as well.
    EXPECT_EQ(get("/zandrel/").status, 404);
    const HttpConnection::Response post =
        httpRaw(server_->port(), "POST /getscore.asp?v=1&n=a&s=1&g=1&l=eng HTTP/1.1\r\nHost: x\r\n"
                                 "Content-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(post.status, 405);
    // The refused POST stored nothing.
    EXPECT_TRUE(stored()->best(100)->isEmpty());
}

// Each test runs once on each backend.
INSTANTIATE_TEST_SUITE_P(SQLite, Site, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Site, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
