// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"
#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/about/about_window.h"

#include <gtest/gtest.h>

namespace {

class AboutTest : public ::testing::Test, protected FakeServices {
protected:
    FakeMainWindow main;
};

TEST_F(AboutTest, NamesTheProgramWithTheBuildsVersion) {
    frmAbout about(main, services, BuildVersion{2, 0, 7});
    about.Form_Load();
    EXPECT_EQ(about.Label1, "Zandrel Redid   2.0.7");
    EXPECT_EQ(about.Label3, "Graphics: Brosk");
    EXPECT_EQ(about.caption, main.caption);
}

TEST_F(AboutTest, SerbianNameAndNoLabelForAnUnknownLanguage) {
    main.useLanguage(lang::Serbian, translation);
    frmAbout serbian(main, services, BuildVersion{1, 12, 30});
    serbian.Form_Load();
    EXPECT_EQ(serbian.Label1, "M i r b e k i   1.12.30");

    main.useLanguage(7, translation);
    frmAbout unknown(main, services, BuildVersion{1, 0, 0});
    unknown.Form_Load();
    EXPECT_TRUE(unknown.Label1.isEmpty());
}

TEST_F(AboutTest, TheVersionIsTheProjectsVersion) {
    EXPECT_EQ(buildVersion().text(), ZANDREL_PROJECT_VERSION);
    frmAbout about(main, services);
    about.Form_Load();
    EXPECT_TRUE(about.Label1.endsWith("   " ZANDREL_PROJECT_VERSION));
}

TEST_F(AboutTest, TheCaptionFollowsTheMainWindowsCaption) {
    main.caption = "Zandrel Redid (Srpski)";
    frmAbout about(main, services);
    about.Form_Load();
    EXPECT_EQ(about.caption, "Zandrel Redid (Srpski)");
}

TEST_F(AboutTest, TheButtonShowsTheHostAndOpensTheHomePage) {
    settings.write(web_site::kSection, web_site::kKey, "https://scores.example.org/club/");
    frmAbout about(main, services);
    about.Form_Load();
    EXPECT_EQ(about.SSCommand1, "scores.example.org");
    about.SSCommand1_Click();
    EXPECT_EQ(browser.opened, std::vector<QString>{"https://scores.example.org/club"});
}

} // namespace
