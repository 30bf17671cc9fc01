// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/state.h"
#include "platform/web_site.h"
#include "scores/submission.h"
#include "support/fakes.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

// Each test reads the web site address from an in-memory store. SetUp gives that address a
// trailing slash, and the expected addresses show getscore.asp added straight after it with no
// doubled slash.
class SubmissionTest : public ::testing::Test {
protected:
    MemorySettingsStore store;
    void SetUp() override {
        store.write(web_site::kSection, web_site::kKey, QStringLiteral("http://127.0.0.1:8080/club/"));
    }
};

TEST_F(SubmissionTest, AnOrdinaryName) {
    // The query carries v, n, s, g and l in that order. The number passed first becomes v, and the
    // language constant becomes its three-letter code, with English sent as eng.
    EXPECT_EQ(submissionAddress(store, 20007, {QStringLiteral("Milan"), 4321, 86399123, lang::English}),
              "http://127.0.0.1:8080/club/getscore.asp?v=20007&n=Milan&s=4321&g=86399123&l=eng");
}

TEST_F(SubmissionTest, AnEmptyTableSendsAnonymousWithZeroes) {
    // An empty name goes out as Anonymous, while a zero score and zero games are still sent as 0
    // rather than left out.
    EXPECT_EQ(submissionAddress(store, 10000, {QString(), 0, 0, lang::Serbian}),
              "http://127.0.0.1:8080/club/getscore.asp?v=10000&n=Anonymous&s=0&g=0&l=srp");
}

TEST_F(SubmissionTest, NoNameCanAddOrChangeAKey) {
    const QString name = QStringLiteral("Ana & Đuro = #1 + s=9 ?");
    const QString address = submissionAddress(store, 10000, {name, 55, 66, lang::English});
    EXPECT_EQ(address, "http://127.0.0.1:8080/club/getscore.asp?v=10000"
                       "&n=Ana%20%26%20%C4%90uro%20%3D%20%231%20%2B%20s%3D9%20%3F&s=55&g=66&l=eng");
    // Strict parsing rejects any badly formed escape. Five query items means the name's
    // ampersands, equals signs and hash added or split no key, and the fully decoded n must give
    // back the exact name.
    const QUrl url(address, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItems().size(), 5);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("n"), QUrl::FullyDecoded), name);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("s")), "55");
}

TEST_F(SubmissionTest, VersionNumbers) {
    // The expected values fit major times 10000 plus minor times 100 plus patch: 2*10000+0*100+7 =
    // 20007 and 1*10000+12*100+30 = 11230.
    EXPECT_EQ(versionNumber(2, 0, 7), 20007);
    EXPECT_EQ(versionNumber(1, 12, 30), 11230);
}

} // namespace
