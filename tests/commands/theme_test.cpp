// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"
#include "platform/game_settings.h"
#include "platform/picture_theme.h"

#include <string>

namespace {

using picture_theme::Theme;

// The look is one for the whole program: each test leaves the farmyard behind.
class ThemeTest : public CommandsFixture {
protected:
    // The look is reset before the base fixture's own teardown runs.
    void TearDown() override {
        picture_theme::select(Theme::Farmyard);
        CommandsFixture::TearDown();
    }
    // Reads the checked mark of every item in the Theme menu.
    std::array<bool, theme_menu::Count> checks() const {
        std::array<bool, theme_menu::Count> marks{};
        for (int index = 0; index < theme_menu::Count; ++index)
            marks[index] = form->item(MenuGroup::Theme, index).checked;
        return marks;
    }
    // The expected marks when exactly the item at index is checked.
    static std::array<bool, theme_menu::Count> only(int index) {
        std::array<bool, theme_menu::Count> marks{};
        marks[index] = true;
        return marks;
    }
    // The raw stored text; it is empty when the key is absent.
    QString stored() const { return settings.values.value(QStringLiteral("Settings/Theme")); }
};

// Going Night, then HighContrast, then Night again, then Farmyard tests each switch away from a
// look as well as to it. Each step checks the active look, the single menu mark, the stored text
// and that readTheme gives back the same look.
TEST_F(ThemeTest, TheMenuSwitchesAtOnceStoresTheLookAndChecksIt) {
    const struct {
        int index;
        Theme theme;
        const char *stored;
    } steps[] = {{theme_menu::Night, Theme::Night, "Night"},
                 {theme_menu::HighContrast, Theme::HighContrast, "HighContrast"},
                 {theme_menu::Night, Theme::Night, "Night"},
                 {theme_menu::Farmyard, Theme::Farmyard, "Farmyard"}};
    EXPECT_EQ(checks(), only(theme_menu::Farmyard));
    for (const auto &step : steps) {
        SCOPED_TRACE(step.stored);
        commands->menuClick(MenuGroup::Theme, step.index);
        EXPECT_EQ(picture_theme::current(), step.theme);
        EXPECT_EQ(checks(), only(step.index));
        EXPECT_EQ(stored(), step.stored);
        EXPECT_EQ(game_settings::readTheme(settings), step.theme) << "reads back as written";
    }
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(host.windows.empty()) << "no restart, no window";
}

TEST_F(ThemeTest, ARefusedWriteKeepsTheStoredLookWhileTheSwitchHolds) {
    // The stored "Night" must survive a write the store refuses.
    settings.values.insert("Settings/Theme", "Night");
    settings.refuseWrites = true;
    commands->menuClick(MenuGroup::Theme, theme_menu::HighContrast);
    EXPECT_EQ(picture_theme::current(), Theme::HighContrast);
    EXPECT_EQ(checks(), only(theme_menu::HighContrast));
    EXPECT_EQ(stored(), "Night");
    EXPECT_TRUE(host.messages.empty()) << "nothing is reported";
}

TEST_F(ThemeTest, IndexesNamingNoLookDoNothing) {
    commands->menuClick(MenuGroup::Theme, theme_menu::Night);
    // -1, Count and 99 name no look, so Night stays active, checked and stored.
    for (int index : {-1, theme_menu::Count, 99})
        commands->menuClick(MenuGroup::Theme, index);
    EXPECT_EQ(picture_theme::current(), Theme::Night);
    EXPECT_EQ(checks(), only(theme_menu::Night));
    EXPECT_EQ(stored(), "Night");
}

TEST_F(ThemeTest, TheMenuListsTheLooksInTheOrderOfTheirItems) {
    // kThemes is indexed by menu position, so its length must equal the item count.
    ASSERT_EQ(picture_theme::kThemes.size(), std::size_t(theme_menu::Count));
    EXPECT_EQ(picture_theme::kThemes[theme_menu::Farmyard], Theme::Farmyard);
    EXPECT_EQ(picture_theme::kThemes[theme_menu::Night], Theme::Night);
    EXPECT_EQ(picture_theme::kThemes[theme_menu::HighContrast], Theme::HighContrast);
    EXPECT_EQ(MainWindowMenus::submenu(MenuGroup::Options, option::Theme), MenuGroup::Theme);
}

// What the store holds when the game starts, and the look it starts in.
struct StoredLook {
    const char *name;
    const char *stored; // nullptr: absent
    Theme theme;
    // The menu index expected to carry the check mark.
    int checked;
};

// Only exact spellings select a look. "night", " Night", "2", "" and "Autumn" all read as
// Farmyard.
const StoredLook kStoredLooks[] = {
    {"Absent", nullptr, Theme::Farmyard, theme_menu::Farmyard},
    {"Farmyard", "Farmyard", Theme::Farmyard, theme_menu::Farmyard},
    {"Night", "Night", Theme::Night, theme_menu::Night},
    {"HighContrast", "HighContrast", Theme::HighContrast, theme_menu::HighContrast},
    {"OtherCase", "night", Theme::Farmyard, theme_menu::Farmyard},
    {"Unknown", "Autumn", Theme::Farmyard, theme_menu::Farmyard},
    {"Number", "2", Theme::Farmyard, theme_menu::Farmyard},
    {"Empty", "", Theme::Farmyard, theme_menu::Farmyard},
    {"Blanks", " Night", Theme::Farmyard, theme_menu::Farmyard},
};

// Built on GameFixture, whose load() starts the game from the store.
class StoredThemeTest : public GameFixture, public testing::WithParamInterface<StoredLook> {
protected:
    void TearDown() override {
        picture_theme::select(Theme::Farmyard);
        GameFixture::TearDown();
    }
};

TEST_P(StoredThemeTest, TheGameStartsInTheStoredLookAndAnUnknownOneReadsAsTheFarmyard) {
    const StoredLook &c = GetParam();
    // Another look left over from before must not survive the load.
    picture_theme::select(c.theme == Theme::Night ? Theme::HighContrast : Theme::Night);
    if (c.stored)
        settings.values.insert("Settings/Theme", QString::fromLatin1(c.stored));
    EXPECT_EQ(game_settings::readTheme(settings), c.theme);
    load();
    EXPECT_EQ(picture_theme::current(), c.theme);
    for (int index = 0; index < theme_menu::Count; ++index)
        EXPECT_EQ(form->item(MenuGroup::Theme, index).checked, index == c.checked) << index;
    // The "(absent)" default keeps a missing key apart from an empty one, so starting the game
    // neither adds nor rewrites the key.
    EXPECT_EQ(settings.values.value("Settings/Theme", "(absent)"), c.stored ? c.stored : "(absent)")
        << "reading writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Store, StoredThemeTest, testing::ValuesIn(kStoredLooks),
                         [](const testing::TestParamInfo<StoredLook> &info) { return std::string(info.param.name); });

} // namespace
