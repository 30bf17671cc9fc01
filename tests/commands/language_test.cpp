// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"

namespace {

using LanguageTest = CommandsFixture;

// Where one menu item sits (group and index) and the caption it must show in each language.
struct Row {
    MenuGroup group;
    int index;
    const char *english;
    const char *serbian;
};

// Every caption of the menu bar in both languages, as the window shows them.
const Row kRows[] = {
    {MenuGroup::MenuBar, 0, "&Game", "&Igra"},
    {MenuGroup::MenuBar, 1, "&Invaders", "&Zavadere"},
    {MenuGroup::MenuBar, 2, "&Options", "&Podesavanje"},
    {MenuGroup::MenuBar, 3, "&Internet", "&Internet"},
    {MenuGroup::MenuBar, 4, "&Help", "&Uputstvo"},
    {MenuGroup::Game, 0, "&New", "&Nova igra"},
    {MenuGroup::Game, 1, "-", "-"},
    {MenuGroup::Game, 2, "&Save", "&Snimi igru"},
    {MenuGroup::Game, 3, "&Load", "&Ucitaj igru"},
    {MenuGroup::Game, 4, "-", "-"},
    {MenuGroup::Game, 5, "&High scores", "&Lista naboljih rezultata"},
    {MenuGroup::Game, 6, "-", "-"},
    {MenuGroup::Game, 7, "E&xit", "&Kraj"},
    {MenuGroup::Options, 0, "&Animation Speed", "&Brzina prikazivanja"},
    {MenuGroup::Options, 1, "Sound &Fx", "&Muzicki efekti"},
    {MenuGroup::Options, 2, "-", "-"},
    {MenuGroup::Options, 3, "&Footprints", "&Prikazi tragove"},
    {MenuGroup::Options, 4, "&Show", "&Demo tabla"},
    {MenuGroup::Options, 5, "Score list a&ddress...", "&Adresa liste rezultata..."},
    {MenuGroup::Options, 6, "&Language", "&Jezik"},
    {MenuGroup::Language, 0, "&English", "&English"},
    {MenuGroup::Language, 1, "&Srpski", "&Srpski"},
    {MenuGroup::Options, 7, "&Theme", "&Izgled"},
    {MenuGroup::Theme, 0, "&Farmyard", "&Dvoriste"},
    {MenuGroup::Theme, 1, "&Night", "&Noc"},
    {MenuGroup::Theme, 2, "&High contrast", "&Visok kontrast"},
    {MenuGroup::Internet, 0, "&Publish Highscore", "&Posalji Najboli Rezultat"},
    {MenuGroup::Internet, 1, "&Highscore Page", "&Najbolji Rezultati na mrezi"},
    {MenuGroup::Internet, 2, "&Dombrelo Home Page", "&Dombrelo Home Page"},
    {MenuGroup::Help, 0, "&Help", "&Uputstvo"},
    {MenuGroup::Help, 1, "-", "-"},
    {MenuGroup::Help, 2, "&About", "&O programu"},
    {MenuGroup::SaveGame, 0, "Game 1", "Igra 1"},
    {MenuGroup::SaveGame, 1, "Game 2", "Igra 2"},
    {MenuGroup::SaveGame, 2, "Game 3", "Igra 3"},
    {MenuGroup::SaveGame, 3, "Game 4", "Igra 4"},
    {MenuGroup::SaveGame, 4, "Game 5", "Igra 5"},
    {MenuGroup::LoadGame, 0, "Game 1", "Igra 1"},
    {MenuGroup::LoadGame, 1, "Game 2", "Igra 2"},
    {MenuGroup::LoadGame, 2, "Game 3", "Igra 3"},
    {MenuGroup::LoadGame, 3, "Game 4", "Igra 4"},
    {MenuGroup::LoadGame, 4, "Game 5", "Igra 5"},
};

// Checks the stored language, the window caption, which title board is visible and every caption
// in kRows. It then subtracts each group's item count from the number of rows checked. A menu item
// without a row, or a row without an item, leaves a non-zero count; the 42 rows must match the
// groups' sizes summed.
void expectLanguage(const MainWindowCore &form, int16_t language) {
    const bool serbian = language == lang::Serbian;
    EXPECT_EQ(form.language, language);
    // The Serbian caption keeps its letters spaced apart as shown.
    EXPECT_EQ(form.caption, serbian ? " M i r b e k i" : " Zandrel Redid");
    EXPECT_EQ(form.englishTitle.visible, !serbian);
    EXPECT_EQ(form.serbianTitle.visible, serbian);
    int items = 0;
    for (const Row &row : kRows) {
        EXPECT_EQ(form.item(row.group, row.index).caption, serbian ? row.serbian : row.english)
            << static_cast<int>(row.group) << "/" << row.index;
        ++items;
    }
    // This list must name every group used in kRows, or its rows would go uncounted against a menu
    // size.
    for (MenuGroup group :
         {MenuGroup::MenuBar, MenuGroup::Game, MenuGroup::SaveGame, MenuGroup::LoadGame, MenuGroup::Options,
          MenuGroup::Language, MenuGroup::Theme, MenuGroup::Internet, MenuGroup::Help})
        items -= MainWindowMenus::size(group);
    EXPECT_EQ(items, 0) << "every item of the bar has its caption above";
}

TEST_F(LanguageTest, EveryStartIsInEnglish) { expectLanguage(*form, lang::English); }

TEST_F(LanguageTest, EachLanguageSetsEveryCaptionOfItsColumn) {
    commands->setLanguage(lang::Serbian);
    expectLanguage(*form, lang::Serbian);
    commands->setLanguage(lang::English);
    expectLanguage(*form, lang::English);
}

// The Language menu does what the typed words do, and checks the language
// shown however it was chosen.
TEST_F(LanguageTest, TheLanguageMenuSwitchesAsTheTypedWordsDoAndChecksTheCurrentOne) {
    // Reads the check marks of the two Language items as an (English, Serbian) pair.
    const auto checked = [this] {
        return std::pair{form->item(MenuGroup::Language, language_menu::English).checked,
                         form->item(MenuGroup::Language, language_menu::Serbian).checked};
    };
    EXPECT_EQ(checked(), std::pair(true, false));
    commands->menuClick(MenuGroup::Language, language_menu::Serbian);
    expectLanguage(*form, lang::Serbian);
    EXPECT_EQ(checked(), std::pair(false, true));
    commands->menuClick(MenuGroup::Language, language_menu::English);
    expectLanguage(*form, lang::English);
    EXPECT_EQ(checked(), std::pair(true, false));
    // Typing the word moves the check mark just as choosing the menu item does.
    for (QChar c : QStringLiteral("SRPSKI"))
        commands->keyTyped(c);
    EXPECT_EQ(checked(), std::pair(false, true));
}

// Language 2 is kept in the state, but captions and the title board stay as the previous
// setLanguage left them, here Serbian.
TEST_F(LanguageTest, AnUnknownLanguageNumberIsStoredButChangesNoCaption) {
    commands->setLanguage(lang::Serbian);
    commands->setLanguage(2);
    EXPECT_EQ(form->language, 2);
    EXPECT_EQ(form->caption, " M i r b e k i");
    EXPECT_TRUE(form->serbianTitle.visible);
}

// Typed language words match in any letter case, "srpski" and "English" alike. Once a word is
// recognised, the typed-keys buffer is emptied.
TEST_F(LanguageTest, TheLanguageWordsSwitchTheCaptionsAndEmptyTheBuffer) {
    type("srpski");
    expectLanguage(*form, lang::Serbian);
    EXPECT_TRUE(commands->keywords().typedKeys().isEmpty());
    type("English");
    expectLanguage(*form, lang::English);
    EXPECT_TRUE(commands->keywords().typedKeys().isEmpty());
}

// At start, Publish is hidden and disabled, Show is unchecked and Footprints is checked.
TEST_F(LanguageTest, MenuFlagsAsDesigned) {
    const MenuItem &publish = form->internetMenu[internet_menu::PublishHighscore];
    EXPECT_FALSE(publish.visible);
    EXPECT_FALSE(publish.enabled);
    EXPECT_FALSE(form->optionsMenu[option::Show].checked);
    EXPECT_TRUE(form->optionsMenu[option::Footprints].checked);
}

// Outside development mode a surface click changes nothing. In development mode, each click flips
// between the two languages.
TEST_F(LanguageTest, AClickOnTheSurfaceSwitchesTheLanguageOnlyInDevelopmentMode) {
    commands->surfaceClicked();
    expectLanguage(*form, lang::English);
    development.on = true;
    commands->surfaceClicked();
    expectLanguage(*form, lang::Serbian);
    commands->surfaceClicked();
    expectLanguage(*form, lang::English);
}

} // namespace
