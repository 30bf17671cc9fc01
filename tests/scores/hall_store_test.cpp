// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_settings_store.h"
#include "scores/hall_store.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Eight ranks with scores 9000 down to 2000 in steps of 1000, and games 86399000 plus 17 per rank.
// Rank 1 therefore gets score 8000 and game 86399017. Rank 7's score is then overwritten.
HallTable sampleTable() {
    HallTable table;
    for (int r = 0; r < kHallRanks; ++r) {
        table.names[r] = QStringLiteral("Player %1").arg(r);
        table.scores[r] = 9000 - r * 1000;
        table.games[r] = 86399000.0 + r * 17;
    }
    table.scores[7] = -5; // a negative score still decodes
    return table;
}

class HallStoreTest : public ::testing::Test {
protected:
    MemorySettingsStore store;
    // Returns a reference to the stored text under "Game/<prefix><rank>", so prefix "wS1" with
    // rank 1 gives "Game/wS11". Writing through it edits the store directly, and naming a missing
    // key adds an empty entry.
    QString &value(const char *prefix, int rank) {
        return store.values[QStringLiteral("Game/%1%2").arg(QLatin1String(prefix)).arg(rank)];
    }
};

TEST_F(HallStoreTest, AFirstRunGivesTheEmptyTableAndLeavesTheStoreAlone) {
    // Every rank's game copies decode to -24819, 0 and -3260: they disagree.
    EXPECT_EQ(hall_store::load(store), HallTable{});
    // A load must not write defaults into a store that was empty.
    EXPECT_TRUE(store.values.isEmpty());
}

// Each rank has seven keys: a name, three score copies and three game copies. Eight ranks give 56,
// written rank after rank; values() lists them without the "Game/" group that value() adds.
TEST_F(HallStoreTest, WritesTheFiftySixKeysInTheirOrderAsOneOperation) {
    ASSERT_TRUE(hall_store::save(store, sampleTable()));
    EXPECT_EQ(store.commits, 1);
    const SettingsValues written = hall_store::values(sampleTable());
    ASSERT_EQ(written.size(), 56);
    const QStringList firstRank{"wN0", "wS10", "wS20", "wS30", "wG10", "wG20", "wG30"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(written[i].first, firstRank[i]);
    EXPECT_EQ(written[49].first, "wN7");
    EXPECT_EQ(written[55].first, "wG37");
    // Rank 1: s = 8000, g = 86399017.
    EXPECT_EQ(value("wS1", 1), "32819");
    EXPECT_EQ(value("wS2", 1), "24000");
    EXPECT_EQ(value("wS3", 1), "19260");
    EXPECT_EQ(value("wG1", 1), "86431836");
    EXPECT_EQ(value("wG2", 1), "86423017");
    EXPECT_EQ(value("wG3", 1), "86418277");
    EXPECT_EQ(value("wS1", 7), "24814");
    EXPECT_EQ(value("wS2", 7), "-15");
    EXPECT_EQ(hall_store::load(store), sampleTable());
}

// With writes refused, save returns false and no key of the second table reaches the store, so the
// first table stays intact.
TEST_F(HallStoreTest, ARefusedWriteLeavesTheStoredTableAsItWas) {
    ASSERT_TRUE(hall_store::save(store, sampleTable()));
    const auto before = store.values;
    HallTable other = sampleTable();
    other.names[0] = QStringLiteral("Someone else");
    other.scores[0] = 123456;
    store.refuseWrites = true;
    EXPECT_FALSE(hall_store::save(store, other));
    EXPECT_EQ(store.values, before);
}

// Each case saves a fresh table and then changes one of rank 1's six copies, either by a small
// amount or to text that is not a finite number. load must then return the whole empty table, not
// just drop rank 1.
TEST_F(HallStoreTest, OneDisagreeingValueEmptiesTheWholeTable) {
    struct Case {
        const char *key;
        QString text;
    };
    const Case cases[] = {
        {"wS1", "32820"}, {"wS2", "24003"}, {"wS3", "19262"}, {"wG1", "86431837"}, {"wG2", "86423018"},
        {"wG3", "1"},     {"wS2", "many"},  {"wG1", ""},      {"wS3", "1e999"}, // no finite number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.text.toStdString());
        store.values.clear();
        ASSERT_TRUE(hall_store::save(store, sampleTable()));
        value(c.key, 1) = c.text;
        EXPECT_EQ(hall_store::load(store), HallTable{});
    }
}

// All six copies of rank 3 are rewritten to agree with score 50000 and game 7. load accepts them
// even though 50000 is higher than rank 0's 9000.
TEST_F(HallStoreTest, AnEntryEditedConsistentlyIsAccepted) {
    ASSERT_TRUE(hall_store::save(store, sampleTable()));
    // Score 50000 and game 7 for rank 3, worked out by the formulas.
    value("wS1", 3) = "74819";
    value("wS2", 3) = "150000";
    value("wS3", 3) = "103260";
    value("wG1", 3) = "74826";
    value("wG2", 3) = "150007";
    value("wG3", 3) = "103267";
    HallTable expected = sampleTable();
    expected.scores[3] = 50000;
    expected.games[3] = 7;
    EXPECT_EQ(hall_store::load(store), expected) << "the load does not re-sort";
}

// The names contain characters a settings file treats specially (equals, brackets, semicolon,
// newline, quotes, percent, backslash). They also include blanks at the ends, non-ASCII letters
// and an empty name.
TEST(HallStoreFile, NamesComeBackUnchangedFromTheRealStore) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Zandrel Redid.conf"));
    HallTable table = sampleTable();
    table.names = {QStringLiteral("abcdefghijklmnopqrstuvwx"), // 24 characters
                   QString(),
                   QStringLiteral("a=b [Game] c"),
                   QStringLiteral("first line\nsecond; line"),
                   QStringLiteral("Đorđe Čačić ščćžđ"),
                   QStringLiteral("\"quoted\", comma"),
                   QStringLiteral(" blanks around "),
                   QStringLiteral("%41 \\ back")};
    {
        // The first store lives in its own scope, so it is destroyed before a second store opens
        // the same file.
        QtSettingsStore store(file);
        ASSERT_TRUE(hall_store::save(store, table));
    }
    QtSettingsStore again(file);
    EXPECT_EQ(hall_store::load(again), table);
}

} // namespace
