// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands_fixture.h"

namespace {

// options forwards an Options menu index to the commands. stored reads a key from the fake
// settings under the "Settings/" group.
class MenuCommandsTest : public CommandsFixture {
protected:
    void options(int index) { commands->optionsMenuChosen(index); }
    QString stored(const QString &key) const { return settings.values.value("Settings/" + key); }
};

// Turning sound effects off writes "False" and still plays click sound 112. Turning them back on
// writes "True" and plays it again.
TEST_F(MenuCommandsTest, SoundFxSwitchesWritesTheSettingAndClicksBothWays) {
    const MenuItem &item = form->optionsMenu[option::SoundEffects];
    ASSERT_TRUE(item.checked);
    options(option::SoundEffects);
    EXPECT_FALSE(item.checked);
    EXPECT_EQ(form->soundOn, 0);
    EXPECT_EQ(stored("Sound"), "False");
    EXPECT_EQ(sound.numbers(), std::vector<int16_t>{112}) << "heard although sound just went off";

    options(option::SoundEffects);
    EXPECT_TRUE(item.checked);
    EXPECT_EQ(form->soundOn, kTrue);
    EXPECT_EQ(stored("Sound"), "True");
    EXPECT_EQ(sound.numbers(), (std::vector<int16_t>{112, 112}));
}

// The Footprints option writes only the Steps key, touching neither the Sound key nor any sound.
TEST_F(MenuCommandsTest, FootprintsSwitchAndWriteStepsOnly) {
    options(option::Footprints);
    EXPECT_FALSE(form->optionsMenu[option::Footprints].checked);
    EXPECT_EQ(stored("Steps"), "False");
    options(option::Footprints);
    EXPECT_TRUE(form->optionsMenu[option::Footprints].checked);
    EXPECT_EQ(stored("Steps"), "True");
    EXPECT_FALSE(settings.values.contains("Settings/Sound"));
    EXPECT_TRUE(sound.played.empty());
}

// refuseWrites makes the fake settings drop every write. Stored values keep their old contents and
// absent keys stay absent. The options still switch in memory, and no message is shown for the
// lost writes.
TEST_F(MenuCommandsTest, ARefusedSettingKeepsItsStoredValueWhileTheOptionTakesEffect) {
    settings.values.insert("Settings/Sound", "True");
    settings.refuseWrites = true;
    options(option::SoundEffects);
    options(option::Footprints);
    EXPECT_EQ(stored("Sound"), "True");
    EXPECT_FALSE(settings.values.contains("Settings/Steps")) << "absent stays absent";
    EXPECT_FALSE(form->optionsMenu[option::SoundEffects].checked);
    EXPECT_EQ(form->soundOn, 0);
    EXPECT_FALSE(form->optionsMenu[option::Footprints].checked);
    EXPECT_TRUE(host.messages.empty()) << "nothing is reported";
}

// The walking picture on cell 21 stands for a look left behind by the demonstration. Ending Show
// must clear it and redraw cell 20's real chicken, and it also resets the idle count to 0.
TEST_F(MenuCommandsTest, ShowStartsTheDemonstrationAndEndsItWithTheBoardRedrawn) {
    put({20}, 4);
    form->cellPanels[21].show(pictures::walking(2)); // a look the demonstration left
    form->idleTicks = 7;
    options(option::Show);
    EXPECT_TRUE(form->optionsMenu[option::Show].checked);
    EXPECT_TRUE(form->demonstrationTimer->enabled());
    EXPECT_EQ(form->showMode, kTrue);

    options(option::Show);
    EXPECT_FALSE(form->optionsMenu[option::Show].checked);
    EXPECT_FALSE(form->demonstrationTimer->enabled());
    EXPECT_EQ(form->showMode, 0);
    EXPECT_EQ(form->idleTicks, 0);
    EXPECT_TRUE(form->cellPanels[21].picture.isNull());
    EXPECT_EQ(form->cellPanels[20].picture, pictures::resting(4));

    options(option::Show);
    EXPECT_TRUE(form->demonstrationTimer->enabled()) << "and again it starts";
}

TEST_F(MenuCommandsTest, ShowEndsADemonstrationTheIdleWatchStarted) {
    // Three hundred seconds of idle simulated time lets the idle watch start the demonstration and
    // check the Show item. Choosing Show then ends that demonstration too.
    clock.advance(30 * 10'000);
    ASSERT_EQ(form->showMode, kTrue);
    ASSERT_TRUE(form->optionsMenu[option::Show].checked);
    options(option::Show);
    EXPECT_EQ(form->showMode, 0);
    EXPECT_FALSE(form->demonstrationTimer->enabled());
}

// Only Invaders comes from the loop over the top items, because Speed is the first window opened
// by a later call. The other top items add no window.
TEST_F(MenuCommandsTest, WindowsOpenFromTheirItemsAndTheTopItemsOnlyOpenTheirMenus) {
    for (int index = 0; index < top_menu::Count; ++index)
        commands->topMenuChosen(index);
    options(option::AnimationSpeed);
    commands->helpMenuChosen(help_menu::Help);
    commands->helpMenuChosen(help_menu::About);
    EXPECT_EQ(host.windows, (std::vector<Host::Window>{Host::Window::Invaders, Host::Window::Speed, Host::Window::Help,
                                                       Host::Window::About}));
}

// Viewing the high scores clears the entry mode to 0, and ShowHall is the only call made to the
// hall of fame.
TEST_F(MenuCommandsTest, HighScoresShowsTheHallOfFameInViewMode) {
    form->hallEntryMode = 1;
    commands->gameMenuChosen(game_menu::HighScores);
    EXPECT_EQ(form->hallEntryMode, 0);
    EXPECT_EQ(hall.calls, QStringList{"ShowHall"});
}

// endProgram is replaced by a counter so the test process keeps running. Exit must stop the walk
// timer and end exactly once.
TEST_F(MenuCommandsTest, ExitStopsTheWalkClockAndEndsTheProgram) {
    int ended = 0;
    commands->endProgram = [&ended] { ++ended; };
    form->walkTimer->setEnabled(true);
    commands->gameMenuChosen(game_menu::Exit);
    EXPECT_FALSE(form->walkTimer->enabled());
    EXPECT_EQ(ended, 1);
}

// The high-score page is the site address plus "/zandrel/highscores.asp" in English and
// "/mirbek/highscores.asp" in Serbian. The home page drops a trailing slash, so ".../club/" opens
// as ".../club". Publish opens nothing, which is why five calls open four pages.
TEST_F(MenuCommandsTest, WebPagesOpenUnderTheSitesAddressInTheCurrentLanguage) {
    settings.values.insert("Settings/WebSite", "http://scores.example.net");
    commands->internetMenuChosen(internet_menu::HighscorePage);
    commands->internetMenuChosen(internet_menu::HomePage);
    commands->setLanguage(lang::Serbian);
    settings.values.insert("Settings/WebSite", "https://scores.example.org/club/");
    commands->internetMenuChosen(internet_menu::HighscorePage);
    commands->internetMenuChosen(internet_menu::HomePage);
    commands->internetMenuChosen(internet_menu::PublishHighscore);
    EXPECT_EQ(browser.opened,
              (std::vector<QString>{"http://scores.example.net/zandrel/highscores.asp", "http://scores.example.net",
                                    "https://scores.example.org/club/mirbek/highscores.asp",
                                    "https://scores.example.org/club"}));
    EXPECT_TRUE(host.windows.empty()) << "with an address set nobody is asked for it";
}

// While the address is the placeholder, the player is asked for it first; a
// page opens only once an address is given.
TEST_F(MenuCommandsTest, WebPagesAskForTheScoreListAddressWhileItIsThePlaceholder) {
    // The fixture sets no address, so the address window opens. The fake host enters nothing in
    // it, so no page opens.
    commands->internetMenuChosen(internet_menu::HomePage);
    EXPECT_EQ(host.windows, std::vector<Host::Window>{Host::Window::ScoreListAddress});
    EXPECT_TRUE(browser.opened.empty()) << "the dialog was left without an address";

    // onShowModal plays the player typing an address into the window.
    host.onShowModal = [this](Host::Window) {
        settings.values.insert("Settings/WebSite", "https://club.example.net/");
    };
    commands->internetMenuChosen(internet_menu::HighscorePage);
    EXPECT_EQ(browser.opened, std::vector<QString>{"https://club.example.net/zandrel/highscores.asp"});

    // This is the third window: one each for the two page requests made without an address, and
    // one for the Options item.
    commands->optionsMenuChosen(option::ScoreListAddress);
    EXPECT_EQ(host.windows.size(), 3u) << "the Options item always opens it";
}

TEST_F(MenuCommandsTest, IndexesNamingNoCommandDoNothing) {
    const GameState before = *form;
    for (MenuGroup group :
         {MenuGroup::MenuBar, MenuGroup::Game, MenuGroup::Options, MenuGroup::Internet, MenuGroup::Help}) {
        // For each group, -1 and 99 lie outside the item indexes.
        for (int index : {-1, 99}) {
            commands->menuClick(group, index);
        }
    }
    // Game index 1 is a separator row, shown as "-" in the captions.
    commands->menuClick(MenuGroup::Game, 1);
    commands->menuClick(MenuGroup::Options, option::Separator);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_TRUE(host.messages.empty());
    // The fixture's settings start empty, so any write made by these clicks would show up here.
    EXPECT_TRUE(settings.values.isEmpty());
    EXPECT_EQ(form->board, before.board);
}

} // namespace
