// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

namespace {

// Tests how web_site derives the server's base address from a settings store, and the page and
// host built on it. Each Case holds a stored value, or none, and the base expected from it; the
// parameterized suite writes the value under kSection/kKey and compares. A stored value that is
// absent, empty, not an address, of another scheme or carrying a query falls back to the default
// base. A valid base loses its trailing slashes.
struct Case {
    const char *name;
    const char *stored; // nullptr: no setting
    const char *base;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class WebSiteTest : public ::testing::TestWithParam<Case> {};

TEST_P(WebSiteTest, BaseAddress) {
    MemorySettingsStore store;
    if (GetParam().stored)
        store.write(web_site::kSection, web_site::kKey, QString::fromUtf8(GetParam().stored));
    // With stored null nothing is written, so base sees the key missing, unlike the Empty case,
    // which writes an empty string.
    EXPECT_EQ(web_site::base(store), QString::fromUtf8(GetParam().base));
}

// The name generator turns each Case's name into the test's suffix, so a failure reads as, for
// example, Settings/WebSiteTest.BaseAddress/TrailingSlashes.
INSTANTIATE_TEST_SUITE_P(Settings, WebSiteTest,
                         ::testing::Values(Case{"Absent", nullptr, "http://zandrel.example.com"},
                                           Case{"OwnServer", "http://127.0.0.1:8080", "http://127.0.0.1:8080"},
                                           Case{"TrailingSlashes", "https://scores.example.org/club//",
                                                "https://scores.example.org/club"},
                                           Case{"NoAddress", "not an address", "http://zandrel.example.com"},
                                           Case{"OtherScheme", "file:///etc", "http://zandrel.example.com"},
                                           Case{"WithQuery", "http://example.org/?x=1", "http://zandrel.example.com"},
                                           Case{"Empty", "", "http://zandrel.example.com"}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(WebSite, PagesAndHostFollowTheBase) {
    MemorySettingsStore store;
    store.write(web_site::kSection, web_site::kKey, QStringLiteral("http://scores.example.net:81/list/"));
    // page appends the page name after a single slash to the base, which has lost its trailing
    // slash; the port and path are kept.
    EXPECT_EQ(web_site::page(store, QStringLiteral("getscore.asp")), "http://scores.example.net:81/list/getscore.asp");
    // host keeps only the host name, dropping the scheme, the port 81 and the path.
    EXPECT_EQ(web_site::host(store), "scores.example.net");
}

} // namespace
