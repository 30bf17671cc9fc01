// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend_fixture.h"

#include <QRegularExpression>

namespace {

using Submissions = BackendTest;

// One submission made after the first result, with the reply expected for it; label names the case
// when an expectation fails.
struct RepeatCase {
    const char *label;
    const char *name;
    qint64 score;
    QByteArray reply;
};

// Every submission here uses game 1111, so only the name and the score decide whether a result is
// already listed.
TEST_P(Submissions, TheSameResultIsListedOnceButAnotherPlayersGameOfTheSameNumberIsListed) {
    // The third argument of submit is the game number. The number after OK in the reply is the
    // place the result takes on the list.
    EXPECT_EQ(submit(QStringLiteral("Mira"), 4200, 1111), "sve u redu###OK1");
    // Game numbers are drawn at random: only game, score and name together
    // make the same result.
    const RepeatCase cases[] = {
        {"the same result again", "Mira", 4200, "sve u redu###vec je na listi"},
        {"another name", "Other", 4200, "sve u redu###OK2"},
        {"another score", "Mira", 9000, "sve u redu###OK1"},
        {"another name again", "Other", 4200, "sve u redu###vec je na listi"},
        {"the name in other letters", "mira", 4200, "sve u redu###OK4"},
    };
    // Traced: repeating Mira 4200 is refused. Other 4200 ties it and goes below it at place 2.
    // Mira 9000 leads at 1. The repeat of Other is refused. Lower-case mira counts as a new name
    // and lands at 4, behind Mira 9000, Mira 4200 and Other 4200.
    for (const RepeatCase &c : cases)
        EXPECT_EQ(submit(QString::fromUtf8(c.name), c.score, 1111), c.reply) << c.label;
    // Only the language differs here, and the result is still refused, so language is not part of
    // what is compared.
    EXPECT_EQ(submit(QStringLiteral("Mira"), 4200, 1111, "srp"), "sve u redu###vec je na listi");
    // Four rows remain, one for each OK reply above.
    ASSERT_EQ(stored()->best(100)->size(), 4);
}

// Traced: the first 500 stands alone at 1st. 700 goes above it. The second 500 ties and goes below
// the first, at 3rd. 600 slots in at 2nd. 100 is 5th, behind four. The third 500 ties two others,
// goes below both at 5th, and pushes 100 to 6th.
TEST_P(Submissions, PlacesGoByScoreWithAnEqualScoreBelowTheEarlierOne) {
    EXPECT_EQ(submit(QStringLiteral("first 500"), 500, 1), "sve u redu###OK1");
    EXPECT_EQ(submit(QStringLiteral("700"), 700, 2), "sve u redu###OK1");
    EXPECT_EQ(submit(QStringLiteral("second 500"), 500, 3), "sve u redu###OK3");
    EXPECT_EQ(submit(QStringLiteral("600"), 600, 4), "sve u redu###OK2");
    EXPECT_EQ(submit(QStringLiteral("lowest"), 100, 5), "sve u redu###OK5");
    EXPECT_EQ(submit(QStringLiteral("third 500"), 500, 6), "sve u redu###OK5");

    const std::optional<QList<ListedScore>> best = stored()->best(100);
    // best gives an optional list, which is checked before it is read.
    ASSERT_TRUE(best);
    QStringList names;
    for (const ListedScore &row : *best)
        names << row.name;
    EXPECT_EQ(names, (QStringList{"700", "600", "first 500", "second 500", "third 500", "lowest"}));
}

// Scores 1001 to 1100 rise with each game, so each new result takes place 1 and the hundredth
// fills the list.
TEST_P(Submissions, PlacesBeyondTheHundredAreAnsweredAsTheHundredAndFirst) {
    for (int game = 1; game <= 100; ++game)
        ASSERT_EQ(submit(QStringLiteral("p%1").arg(game), 1000 + game, game), "sve u redu###OK1");
    // The game needs no more than "below the hundred": no place beyond is counted.
    EXPECT_EQ(submit(QStringLiteral("low"), 5, 500), "sve u redu###OK101");
    // Any result below a full hundred gets the same answer, 101, however far down it is; the 5 and
    // the 4 are not told apart.
    EXPECT_EQ(submit(QStringLiteral("lowest"), 4, 501), "sve u redu###OK101");
    EXPECT_EQ(stored()->best(100)->size(), 100);
}

// 2147483647 and -2147483648 are the two ends of a signed 32-bit integer; both are taken, the game
// at its lowest.
TEST_P(Submissions, SignedRangeEdgesAreTaken) {
    EXPECT_EQ(submit(QStringLiteral("max"), 2147483647, -2147483648LL), "sve u redu###OK1");
    // A negative version and a negative game are both taken; score 1 ranks under the maximum, at
    // 2.
    EXPECT_EQ(submitQuery("v=-1&n=neg&s=1&g=-7&l=srp"), "sve u redu###OK2");
    // Leading zeros are read off, so score 007 counts as 7 and ranks 2nd, between 2147483647 and
    // 1. Game 0 is taken: only the score must be above zero.
    EXPECT_EQ(submitQuery("v=000020007&n=zeros&s=007&g=0&l=eng"), "sve u redu###OK2");
}

struct InvalidCase {
    const char *label;
    const char *query;
};

// Together the cases give the accepted form: all five keys, each once; a score of plain decimal
// digits from 1 to 2147483647; a game within signed 32 bits; an integer version; a language of
// exactly eng or srp in lower case; and a name of at most 24 characters of UTF-8, with no line
// break or zero byte.
TEST_P(Submissions, InvalidInputIsAnErrorAndStoresNothing) {
    const InvalidCase cases[] = {
        {"no version", "n=a&s=1&g=1&l=eng"},
        {"no name key", "v=1&s=1&g=1&l=eng"},
        {"no score", "v=1&n=a&g=1&l=eng"},
        {"no game", "v=1&n=a&s=1&l=eng"},
        {"no language", "v=1&n=a&s=1&g=1"},
        {"empty score", "v=1&n=a&s=&g=1&l=eng"},
        {"negative score", "v=1&n=a&s=-1&g=1&l=eng"},
        {"no result (score 0)", "v=1&n=a&s=0&g=1&l=eng"},
        {"no result in other digits", "v=1&n=a&s=-0&g=1&l=eng"},
        {"score above 32 bits", "v=1&n=a&s=2147483648&g=1&l=eng"},
        {"game below 32 bits", "v=1&n=a&s=1&g=-2147483649&l=eng"},
        {"fraction", "v=1&n=a&s=1.5&g=1&l=eng"},
        {"plus sign", "v=1&n=a&s=%2B1&g=1&l=eng"},
        {"blank in number", "v=1&n=a&s=1%20&g=1&l=eng"},
        {"hex", "v=1&n=a&s=0x10&g=1&l=eng"},
        {"version not a number", "v=2.0.7&n=a&s=1&g=1&l=eng"},
        {"unknown language", "v=1&n=a&s=1&g=1&l=deu"},
        {"language in capitals", "v=1&n=a&s=1&g=1&l=ENG"},
        {"name of 25 characters", "v=1&n=abcdefghijklmnopqrstuvwxy&s=1&g=1&l=eng"},
        {"name with a line break", "v=1&n=a%0Ab&s=1&g=1&l=eng"},
        {"name with a zero byte", "v=1&n=a%00b&s=1&g=1&l=eng"},
        {"name not UTF-8", "v=1&n=%C8a%9Ae&s=1&g=1&l=eng"},
        {"key twice", "v=1&n=a&s=1&s=2&g=1&l=eng"},
        {"nothing", ""},
    };
    // Each case must get the error reply.
    for (const InvalidCase &c : cases)
        EXPECT_EQ(submitQuery(c.query), "sve u redu###greska") << c.label;
    // None of the refused submissions left a row behind.
    EXPECT_TRUE(stored()->best(100)->isEmpty());
    // The refusals cost no game: a valid submission of the same game is taken.
    EXPECT_EQ(submitQuery("v=1&n=a&s=1&g=1&l=eng"), "sve u redu###OK1");
}

// One name, given both as raw bytes in the request target and as its percent-encoding.
struct RawByteCase {
    const char *label;
    QByteArray rawName;
    QByteArray encodedName;
    QByteArray reply; // to the raw form; the encoded one is answered alike
};

TEST_P(Submissions, RawBytesInTheTargetAreReadAsTheirPercentEncoding) {
    const RawByteCase cases[] = {
        {"a byte that is no UTF-8",
         "a\xFF"
         "b",
         "a%FFb", "sve u redu###greska"},
        {"a broken sequence",
         "\xC8"
         "a\x9A"
         "e",
         "%C8a%9Ae", "sve u redu###greska"},
        {"half a letter", "\xC5", "%C5", "sve u redu###greska"},
        {"letters of two bytes",
         "\xC4\x90or\xC4\x91"
         "e",
         "%C4%90or%C4%91e", "sve u redu###OK1"},
    };
    for (const RawByteCase &c : cases) {
        EXPECT_EQ(submitQuery("v=1&n=" + c.rawName + "&s=1&g=1&l=eng"), c.reply) << c.label;
        // When the raw form was taken, the encoded one gives the same name, score and game, so it
        // is reported as already listed. A refused raw form is refused in its encoded form too.
        const QByteArray again = c.reply.endsWith("OK1") ? "sve u redu###vec je na listi" : c.reply;
        EXPECT_EQ(submitQuery("v=1&n=" + c.encodedName + "&s=1&g=1&l=eng"), again) << c.label;
    }
    const std::optional<QList<ListedScore>> best = stored()->best(100);
    ASSERT_TRUE(best);
    // Only the case of whole two-byte letters is stored, under its name read as UTF-8.
    ASSERT_EQ(best->size(), 1);
    EXPECT_EQ(best->first().name, QStringLiteral("Đorđe"));
}

// The names hold query separators, markup, quotes, %1 placeholders, the reply's own ###OK marker,
// outer spaces, a four-byte character and 24 two-byte letters. Those 24 letters make 48 bytes and
// are taken, while 25 one-byte letters are refused, so the limit counts characters, not bytes.
TEST_P(Submissions, NamesAreKeptExactlyAsTyped) {
    const QString names[] = {
        QStringLiteral("A&B=C#D+E"),
        QStringLiteral("<script>x</script>"),
        QStringLiteral("\"Quoted\" O'Neil"),
        QStringLiteral("Đorđe Čačak Šćž"),
        QStringLiteral("%1 %2 ###OK7"),
        QStringLiteral("  spaced  "),
        QString::fromUtf8("\xF0\x9F\x90\x94 chicken"),
        QString(24, QChar(0x17D)), // 24 letters of two bytes each
    };
    // Games 101 to 108 come with scores 1010 to 1080, which rise together. Each name therefore
    // ranks above the ones before it, and the list comes back in the reverse of the order sent.
    int game = 100;
    for (const QString &name : names) {
        ++game;
        // Only the OK prefix is checked; with rising scores each result is placed first.
        EXPECT_TRUE(submit(name, 10 * game, game).startsWith("sve u redu###OK")) << name.toStdString();
    }

    const std::optional<QList<ListedScore>> best = stored()->best(100);
    ASSERT_TRUE(best);
    // This list, named stored, hides the fixture's stored() for the rest of the test.
    QStringList stored;
    for (const ListedScore &row : *best)
        stored.prepend(row.name);
    EXPECT_EQ(stored, QStringList(std::begin(names), std::end(names)));
}

TEST_P(Submissions, PlusStaysAPlusAndBlankNamesAreAnonymous) {
    // A + in the query stays a plus sign rather than becoming a space.
    EXPECT_EQ(submitQuery("v=1&n=a+b&s=30&g=1&l=eng"), "sve u redu###OK1");
    // An empty name and a name of spaces and a tab are both listed as Anonymous. Scores 30, 20 and
    // 10 keep the rows in the order sent.
    EXPECT_EQ(submitQuery("v=1&n=&s=20&g=2&l=eng"), "sve u redu###OK2");
    EXPECT_EQ(submitQuery("v=1&n=%20%20%09&s=10&g=3&l=srp"), "sve u redu###OK3");
    // The optional is read without a check; the size assertion follows.
    const QList<ListedScore> best = *stored()->best(100);
    ASSERT_EQ(best.size(), 3);
    EXPECT_EQ(best[0].name, QStringLiteral("a+b"));
    EXPECT_EQ(best[1].name, QStringLiteral("Anonymous"));
    EXPECT_EQ(best[2].name, QStringLiteral("Anonymous"));
}

TEST_P(Submissions, NoticesGoWithEveryReply) {
    ServerSettings settings = defaults();
    // The first notice goes in the eng block and the second in the srpski block, in that order
    // after the reply.
    settings.notices = {QStringLiteral("Club night on Friday!"), QStringLiteral("Klub u petak!")};
    startServer(settings);
    // Each notice starts on a line of its own: the game shows it right after
    // its own message.
    const QByteArray notices = "#obavestenjeeng#\nClub night on Friday!#krajobavestenjeeng#"
                               "#obavestenjesrpski#\nKlub u petak!#krajobavestenjesrpski#";
    EXPECT_EQ(submit(QStringLiteral("a"), 1, 1), "sve u redu###OK1" + notices);
    EXPECT_EQ(submit(QStringLiteral("a"), 1, 1), "sve u redu###vec je na listi" + notices);
    // Even an error reply carries the notices.
    EXPECT_EQ(submitQuery("v=1"), "sve u redu###greska" + notices);

    // An empty English notice leaves out its whole block, so only the srpski block follows.
    settings.notices = {QString(), QStringLiteral("Samo srpski: čćž")};
    startServer(settings);
    // b's score of 1 ties a's and goes below it, at place 2, so a's result outlived the restart.
    EXPECT_EQ(submit(QStringLiteral("b"), 1, 2), QStringLiteral("sve u redu###OK2#obavestenjesrpski#\nSamo srpski: "
                                                                "čćž#krajobavestenjesrpski#")
                                                     .toUtf8());
}

TEST_P(Submissions, ResultsOutliveTheServer) {
    EXPECT_EQ(submit(QStringLiteral("kept"), 300, 42), "sve u redu###OK1");
    // The restarted server still knows game 42's result, so sending it again is refused.
    startServer(defaults());
    EXPECT_EQ(submit(QStringLiteral("kept"), 300, 42), "sve u redu###vec je na listi");
    // 400 ranks above 300 and takes place 1.
    EXPECT_EQ(submit(QStringLiteral("more"), 400, 43), "sve u redu###OK1");
}

// Each test runs once against each backend; backendName names the instance.
INSTANTIATE_TEST_SUITE_P(SQLite, Submissions, ::testing::Values(Backend::SQLite), backendName);
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Submissions, ::testing::Values(Backend::PostgreSQL), backendName);

} // namespace
