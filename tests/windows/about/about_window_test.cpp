// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/about/about_window.h"

#include <gtest/gtest.h>

namespace {

// FakeServices supplies services, settings, browser and translation, and FakeMainWindow supplies
// the caption and language the window copies.
class AboutTest : public ::testing::Test, protected FakeServices {
protected:
    FakeMainWindow main;
};

TEST_F(AboutTest, NamesTheProgramWithTheBuildsVersion) {
    // An explicit BuildVersion is formatted as major.minor.patch after three spaces, so {2, 0, 7}
    // shows as "2.0.7".
    AboutWindow about(main, services, BuildVersion{2, 0, 7});
    about.open();
    EXPECT_EQ(about.nameAndVersion, "Zandrel Redid   2.0.7");
    EXPECT_EQ(about.graphicsCredit, "Graphics: Brosk");
    EXPECT_EQ(about.caption, main.caption);
}

TEST_F(AboutTest, SerbianNameAndNoLabelForAnUnknownLanguage) {
    main.useLanguage(lang::Serbian, translation);
    AboutWindow serbian(main, services, BuildVersion{1, 12, 30});
    serbian.open();
    // {1, 12, 30} prints its numbers without padding: "1.12.30".
    EXPECT_EQ(serbian.nameAndVersion, "M i r b e k i   1.12.30");

    // Language 7 is treated as unknown here, and the window then leaves the name-and-version label
    // empty.
    main.useLanguage(7, translation);
    AboutWindow unknown(main, services, BuildVersion{1, 0, 0});
    unknown.open();
    EXPECT_TRUE(unknown.nameAndVersion.isEmpty());
}

TEST_F(AboutTest, TheVersionIsTheProjectsVersion) {
    // Without an explicit version the window uses buildVersion(), whose text equals the project
    // version macro.
    EXPECT_EQ(buildVersion().text(), ZANDREL_PROJECT_VERSION);
    AboutWindow about(main, services);
    about.open();
    EXPECT_TRUE(about.nameAndVersion.endsWith("   " ZANDREL_PROJECT_VERSION));
}

TEST_F(AboutTest, TheCaptionFollowsTheMainWindowsCaption) {
    main.caption = "Zandrel Redid (Srpski)";
    AboutWindow about(main, services);
    about.open();
    EXPECT_EQ(about.caption, "Zandrel Redid (Srpski)");
}

TEST_F(AboutTest, TheButtonShowsTheHostAndOpensTheHomePage) {
    settings.write(web_site::kSection, web_site::kKey, "https://scores.example.org/club/");
    AboutWindow about(main, services);
    about.open();
    // Only the host of the configured address becomes the button caption.
    EXPECT_EQ(about.homeButtonCaption, "scores.example.org");
    about.homeClicked();
    // The browser is handed the configured address without its trailing slash.
    EXPECT_EQ(browser.opened, std::vector<QString>{"https://scores.example.org/club"});
}

} // namespace
