// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"
#include "support/game_fixture.h"
#include "windows/frm_about.h"

namespace {

class AboutTest : public GameFixture {
protected:
    // load() runs before every test so that form points at a loaded main form.
    void SetUp() override { load(); }
};

TEST_F(AboutTest, NamesTheProgramWithTheBuildsVersion) {
    // frmAbout reads the language and caption from the loaded form. Label1 holds the name and
    // version, and Label3 holds the graphics credit.
    frmAbout about(*form, services, BuildVersion{2, 0, 7});
    about.Form_Load();
    EXPECT_EQ(about.Label1, "Zandrel Redid   2.0.7");
    EXPECT_EQ(about.Label3, "Graphics: Brosk");
    EXPECT_EQ(about.caption, form->caption);
}

TEST_F(AboutTest, SerbianNameAndNoLabelForAnUnknownLanguage) {
    // Here the language is set straight on the form before the window is built, and Form_Load
    // reads it from there.
    form->language = lang::Serbian;
    frmAbout serbian(*form, services, BuildVersion{1, 12, 30});
    serbian.Form_Load();
    EXPECT_EQ(serbian.Label1, "M i r b e k i   1.12.30");

    // Language 7 is outside the known languages, so Label1 stays empty.
    form->language = 7;
    frmAbout unknown(*form, services, BuildVersion{1, 0, 0});
    unknown.Form_Load();
    EXPECT_TRUE(unknown.Label1.isEmpty());
}

TEST_F(AboutTest, TheVersionIsTheProjectsVersion) {
    // Leaving out the version makes frmAbout fall back to buildVersion(), whose text must match
    // the project version macro.
    EXPECT_EQ(buildVersion().text(), ZANDREL_PROJECT_VERSION);
    frmAbout about(*form, services);
    about.Form_Load();
    EXPECT_TRUE(about.Label1.endsWith("   " ZANDREL_PROJECT_VERSION));
}

TEST_F(AboutTest, TheCaptionFollowsTheMainWindowsCaption) {
    form->caption = "Zandrel Redid (Srpski)";
    frmAbout about(*form, services);
    about.Form_Load();
    EXPECT_EQ(about.caption, "Zandrel Redid (Srpski)");
}

TEST_F(AboutTest, TheButtonShowsTheHostAndOpensTheHomePage) {
    // The address carries a path and a trailing slash.
    settings.write(web_site::kSection, web_site::kKey, "https://scores.example.org/club/");
    frmAbout about(*form, services);
    about.Form_Load();
    // SSCommand1 holds only the host as its caption.
    EXPECT_EQ(about.SSCommand1, "scores.example.org");
    about.SSCommand1_Click();
    // The click opens the configured address with its trailing slash removed.
    EXPECT_EQ(browser.opened, std::vector<QString>{"https://scores.example.org/club"});
}

} // namespace
