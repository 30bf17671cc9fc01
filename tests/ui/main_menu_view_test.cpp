// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_commands.h"
#include "commands/main_menu_view.h"
#include "commands/typed_keys_filter.h"
#include "main_window/main_window_canvas.h"
#include "main_window/main_window_view.h"
#include "platform/picture_theme.h"
#include "screen_pixels.h"
#include "support/game_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The real window with its menu bar and typed keys, as the program wires them.
class MainMenuViewTest : public GameFixture {
protected:
    // Order matters: commands exist before the afterLoad hook that calls windowLoaded, and the
    // view and menus are built before load() so they see the load itself.
    void SetUp() override {
        commands = std::make_unique<MainCommands>(*form);
        afterLoad = [this] { commands->windowLoaded(); };
        // Built before the load, as the program builds them.
        view = std::make_unique<MainWindowView>(*form, clock);
        // Its refresh callback repaints the view after a menu command.
        menus = new MainMenuView(*form, *commands, *view, [this] { view->refresh(); });
        load();
        menus->refresh();
        view->refresh();
        // Installed on the whole application, so it sees key events for every widget; after each
        // key it handles, both the menus and the view are refreshed.
        filter = std::make_unique<TypedKeysFilter>(*commands, *view, [this] {
            menus->refresh();
            view->refresh();
        });
        qApp->installEventFilter(filter.get());
        view->show();
        view->activateWindow();
        // Waits until the window is active, so key clicks on it are delivered as to a focused
        // window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    void TearDown() override {
        // The filter goes first, since it was built on *commands and *view and the application
        // would otherwise still pass it events; commands go last.
        filter.reset();
        view.reset();
        commands.reset();
        GameFixture::TearDown();
    }
    // Native window handle: QTest clicks on it pass through the platform's delivery as real
    // presses do, unlike clicks sent straight to a widget.
    QWindow *window() const { return view->windowHandle(); }
    // A chosen item's command runs once the menu has closed.
    void choose(QWidget *menu, Qt::Key key) const {
        QTest::keyClick(menu, key);
        // Runs the command queued for after the menu has closed, so the test sees its effect.
        QCoreApplication::processEvents();
    }
    // Real key presses on the window, as the window system delivers them.
    void typeText(const char *text) const {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window(), *c);
    }
    // The popup now open, or null when none is or it is not a QMenu.
    QMenu *openMenu() const { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }
    QStringList texts(const QMenu *menu) const {
        QStringList list;
        for (const QAction *action : menu->actions())
            list << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return list;
    }

    std::unique_ptr<MainCommands> commands;
    std::unique_ptr<MainWindowView> view;
    MainMenuView *menus = nullptr;
    std::unique_ptr<TypedKeysFilter> filter;
};

TEST_F(MainMenuViewTest, TheBarShowsTheTreeAboveTheBoard) {
    QStringList top;
    for (const QAction *action : view->menuBar()->actions())
        top << action->text();
    EXPECT_EQ(top, (QStringList{"&Game", "&Invaders", "&Options", "&Internet", "&Help"}));
    EXPECT_EQ(texts(menus->action(MenuGroup::MenuBar, top_menu::Game)->menu()),
              (QStringList{"&New", "|", "&Save", "&Load", "|", "&High scores", "|", "E&xit"}));
    EXPECT_EQ(texts(menus->action(MenuGroup::Game, game_menu::Load)->menu()),
              (QStringList{"Game 1", "Game 2", "Game 3", "Game 4", "Game 5"}));
    // Invaders has no submenu: the bar item is a command by itself.
    EXPECT_EQ(menus->action(MenuGroup::MenuBar, top_menu::Invaders)->menu(), nullptr);
    const QAction *publish = menus->action(MenuGroup::Internet, internet_menu::PublishHighscore);
    EXPECT_FALSE(publish->isVisible());
    EXPECT_FALSE(publish->isEnabled());
    EXPECT_TRUE(menus->action(MenuGroup::Options, option::Footprints)->isChecked());
    EXPECT_EQ(view->canvas()->size(), QSize(640, 500));
    EXPECT_GE(view->canvas()->y(), view->menuBar()->height()) << "the bar sits above the client area";
}

TEST_F(MainMenuViewTest, AccessKeysOpenTheMenusAndChooseTheirItems) {
    QTest::keyClick(window(), Qt::Key_O, Qt::AltModifier);
    QMenu *options = openMenu();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options, menus->action(MenuGroup::MenuBar, top_menu::Options)->menu());
    // "Sound &Fx" and "&Footprints" share their key: it picks the first, Enter chooses it.
    QTest::keyClick(options, Qt::Key_F);
    EXPECT_EQ(options->activeAction(), menus->action(MenuGroup::Options, option::SoundEffects));
    choose(options, Qt::Key_Return); // "Sound &Fx"
    EXPECT_FALSE(form->optionsMenu[option::SoundEffects].checked);
    // The option is stored as the text False under Settings/Sound.
    EXPECT_EQ(settings.values.value("Settings/Sound"), "False");
    EXPECT_EQ(openMenu(), nullptr) << "the menu closed";
    EXPECT_FALSE(menus->action(MenuGroup::Options, option::SoundEffects)->isChecked());

    const double game = form->gameId;
    clock.advance(1000);
    QTest::keyClick(window(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    choose(openMenu(), Qt::Key_N); // "&New"
    EXPECT_NE(form->gameId, game) << "a new game";
    EXPECT_TRUE(host.messages.empty()) << "asking nothing";
}

TEST_F(MainMenuViewTest, TheScoreListAddressHasAnAccessKeyOfItsOwnInBothLanguages) {
    const struct {
        const char *word; // typed to choose the language
        Qt::Key menuKey, itemKey;
    } cases[] = {{"ENGLISH", Qt::Key_O, Qt::Key_D}, {"SRPSKI", Qt::Key_P, Qt::Key_A}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        typeText(c.word);
        // Cleared so only the window opened by the item is counted.
        host.windows.clear();
        QTest::keyClick(window(), c.menuKey, Qt::AltModifier);
        ASSERT_NE(openMenu(), nullptr);
        choose(openMenu(), c.itemKey);
        ASSERT_EQ(host.windows.size(), 1u);
        EXPECT_EQ(host.windows.back(), Host::Window::ScoreListAddress);
    }
}

// A switch of the language reaches the window as Qt's language change, with
// no refresh asked for: the title and every menu show the core's captions.
TEST_F(MainMenuViewTest, ALanguageSwitchRetitlesTheWindowAndItsMenus) {
    const struct {
        int16_t language;
        const char *title;
        QStringList bar;
        QStringList game;
    } cases[] = {
        {lang::Serbian,
         " M i r b e k i",
         {"&Igra", "&Zavadere", "&Podesavanje", "&Internet", "&Uputstvo"},
         {"&Nova igra", "|", "&Snimi igru", "&Ucitaj igru", "|", "&Lista naboljih rezultata", "|", "&Kraj"}},
        {lang::English,
         " Zandrel Redid",
         {"&Game", "&Invaders", "&Options", "&Internet", "&Help"},
         {"&New", "|", "&Save", "&Load", "|", "&High scores", "|", "E&xit"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        commands->setLanguage(c.language);
        // Delivers the posted LanguageChange events; the captions are then checked without any
        // refresh call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(view->windowTitle(), c.title);
        QStringList bar;
        for (const QAction *action : view->menuBar()->actions())
            bar << action->text();
        EXPECT_EQ(bar, c.bar);
        EXPECT_EQ(texts(menus->action(MenuGroup::MenuBar, top_menu::Game)->menu()), c.game);
    }
}

TEST_F(MainMenuViewTest, TheLanguageMenuIsReachedWithItsAccessKeysInBothLanguages) {
    const struct {
        Qt::Key options, language, item;
        const char *title;
    } steps[] = {{Qt::Key_O, Qt::Key_L, Qt::Key_S, " M i r b e k i"},
                 {Qt::Key_P, Qt::Key_J, Qt::Key_E, " Zandrel Redid"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.title);
        QTest::keyClick(window(), step.options, Qt::AltModifier);
        ASSERT_NE(openMenu(), nullptr);
        QTest::keyClick(openMenu(), step.language);
        QMenu *languages = openMenu();
        ASSERT_EQ(languages, menus->action(MenuGroup::Options, option::Language)->menu());
        choose(languages, step.item);
        EXPECT_EQ(view->windowTitle(), step.title);
    }
    // The loop ends in English, so only that item is checked.
    EXPECT_TRUE(menus->action(MenuGroup::Language, language_menu::English)->isChecked());
    EXPECT_FALSE(menus->action(MenuGroup::Language, language_menu::Serbian)->isChecked());
}

// Options > Theme by its access keys in both languages: the board on the
// screen takes the chosen look at once, and the menu checks it.
TEST_F(MainMenuViewTest, TheThemeMenuRepaintsTheWindowAtOnceInBothLanguages) {
    using picture_theme::Theme;
    // The look is the program's: the farmyard comes back however the test ends.
    const struct Restore {
        // Runs when the test leaves, also after a failed ASSERT returns early, so later tests
        // start from the farmyard look.
        ~Restore() { picture_theme::select(Theme::Farmyard); }
    } restore;
    const struct {
        const char *word; // typed to choose the language
        Qt::Key options, theme, item;
        Theme look;
        int checked;
    } steps[] = {{"ENGLISH", Qt::Key_O, Qt::Key_T, Qt::Key_N, Theme::Night, theme_menu::Night},
                 {"SRPSKI", Qt::Key_P, Qt::Key_I, Qt::Key_V, Theme::HighContrast, theme_menu::HighContrast},
                 {"SRPSKI", Qt::Key_P, Qt::Key_I, Qt::Key_D, Theme::Farmyard, theme_menu::Farmyard},
                 {"ENGLISH", Qt::Key_O, Qt::Key_T, Qt::Key_H, Theme::HighContrast, theme_menu::HighContrast}};
    // Flushes pending paints so the first picture shows the starting look.
    screen_pixels::paintPending(*view);
    QImage before = screen_pixels::onScreen(*view);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.item);
        typeText(step.word);
        QTest::keyClick(window(), step.options, Qt::AltModifier);
        ASSERT_NE(openMenu(), nullptr);
        QTest::keyClick(openMenu(), step.theme);
        QMenu *looks = openMenu();
        ASSERT_EQ(looks, menus->action(MenuGroup::Options, option::Theme)->menu());
        choose(looks, step.item);
        EXPECT_EQ(picture_theme::current(), step.look);
        // Exactly one theme item is checked, the chosen one.
        for (int index = 0; index < theme_menu::Count; ++index)
            EXPECT_EQ(menus->action(MenuGroup::Theme, index)->isChecked(), index == step.checked) << index;
        // What the window system shows is what a fresh painting shows, and
        // it is no longer the old look.
        screen_pixels::paintPending(*view);
        const QImage after = screen_pixels::onScreen(*view);
        // Zero pixels apart: the screen matches a fresh painting of the window, so nothing stale
        // remains.
        EXPECT_EQ(screen_pixels::pixelsApart(after, screen_pixels::asItIs(*view)), 0);
        EXPECT_GT(screen_pixels::pixelsApart(after, before), 0);
        // Each step is compared with the look just before it.
        before = after;
    }
}

// The command alone, with nothing else that would repaint the window (no
// menu over it, no other language): the window repaints every picture.
TEST_F(MainMenuViewTest, AThemeCommandRepaintsTheWholeBoardByItself) {
    const struct Restore {
        ~Restore() { picture_theme::select(picture_theme::Theme::Farmyard); }
    } restore;
    screen_pixels::paintPending(*view);
    const QImage before = screen_pixels::onScreen(*view);
    for (int look : {theme_menu::HighContrast, theme_menu::Night, theme_menu::Farmyard}) {
        SCOPED_TRACE(look);
        // The command alone, then the refreshes the key filter would otherwise run after a key.
        commands->menuClick(MenuGroup::Theme, look);
        menus->refresh();
        view->refresh();
        screen_pixels::paintPending(*view);
        const QImage after = screen_pixels::onScreen(*view);
        EXPECT_EQ(screen_pixels::pixelsApart(after, screen_pixels::asItIs(*view)), 0);
        // Compared with the starting farmyard picture: HighContrast and Night differ from it,
        // Farmyard matches it again pixel for pixel.
        EXPECT_EQ(screen_pixels::pixelsApart(after, before) == 0, look == theme_menu::Farmyard);
    }
}

TEST_F(MainMenuViewTest, TheShortcutsStandInTheMenusAndWorkFromTheBoard) {
    EXPECT_EQ(menus->action(MenuGroup::Game, game_menu::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(menus->action(MenuGroup::Help, help_menu::Help)->shortcut(), QKeySequence(Qt::Key_F1));
    host.windows.clear();
    // F1 on the window, with no menu open, opens Help once.
    QTest::keyClick(window(), Qt::Key_F1);
    QCoreApplication::processEvents();
    ASSERT_EQ(host.windows.size(), 1u);
    EXPECT_EQ(host.windows.back(), Host::Window::Help);
    bool ended = false;
    // Replaced so Ctrl+Q only sets the flag.
    commands->endProgram = [&ended] { ended = true; };
    QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ended);
}

TEST_F(MainMenuViewTest, TheOptionsShowTheirBoxesWhetherOnOrOff) {
    for (int index : {option::SoundEffects, option::Footprints}) {
        QAction *action = menus->action(MenuGroup::Options, index);
        // Both options start checked, and each trigger flips them: on, off, on.
        for (const bool on : {true, false, true}) {
            SCOPED_TRACE(action->text().toStdString() + (on ? " on" : " off"));
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->isChecked(), on);
            // trigger() toggles the checkable action and runs its command; processEvents delivers
            // anything the command posted before the next check.
            action->trigger();
            QCoreApplication::processEvents();
        }
    }
    EXPECT_TRUE(menus->action(MenuGroup::Options, option::Show)->isCheckable()) << "the demonstration, off";
    EXPECT_FALSE(menus->action(MenuGroup::Options, option::AnimationSpeed)->isCheckable()) << "a command";
}

TEST_F(MainMenuViewTest, ASlotIsChosenInTheSaveSubmenuWithTheKeyboard) {
    QTest::keyClick(window(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_S); // "&Save" opens its slotMenu
    QMenu *slotMenu = openMenu();
    ASSERT_EQ(slotMenu, menus->action(MenuGroup::Game, game_menu::Save)->menu());
    // The submenu opens with its first slot active.
    EXPECT_EQ(slotMenu->activeAction(), menus->action(MenuGroup::SaveGame, 0));
    QTest::keyClick(slotMenu, Qt::Key_Down);
    QTest::keyClick(slotMenu, Qt::Key_Down);
    EXPECT_EQ(slotMenu->activeAction(), menus->action(MenuGroup::SaveGame, 2));
    choose(slotMenu, Qt::Key_Return);
    // Slots are zero-based in the settings: the third slot, shown as Game 3, is stored under
    // Game2.
    EXPECT_EQ(settings.values.value("Game2/Saved"), "1") << "Game 3";
}

TEST_F(MainMenuViewTest, KeysTypedOverTheWindowReachTheBufferOnceEach) {
    typeText("super");
    // Letters reach the buffer once each, upper-cased.
    EXPECT_EQ(commands->keywords().typedKeys(), "SUPER");
    QTest::keyClick(window(), Qt::Key_Shift); // no character
    QTest::keyClick(window(), Qt::Key_Backspace);
    // Shift adds nothing; Backspace adds a backspace character.
    EXPECT_EQ(commands->keywords().typedKeys(), "SUPER\b");

    // Keys typed into an open menu are the menu's; once it is closed (and the
    // bar left) the window's keys arrive again.
    QTest::keyClick(window(), Qt::Key_O, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    // The first Escape closes the menu; the second, on the window, leaves the bar so typing
    // reaches the buffer again.
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTest::keyClick(window(), Qt::Key_Escape);
    typeText("superchick");
    // The typed word superchick fills the first stock slot to 999.
    EXPECT_EQ(form->superStock[0], 999);
}

TEST_F(MainMenuViewTest, TheLanguageWordsRecaptionTheBarAndTheTitle) {
    // Typed in lower case, the word still switches to Serbian, and even the save slots are
    // recaptioned.
    typeText("srpski");
    EXPECT_EQ(view->windowTitle(), " M i r b e k i");
    EXPECT_EQ(view->menuBar()->actions()[0]->text(), "&Igra");
    EXPECT_EQ(menus->action(MenuGroup::SaveGame, 2)->text(), "Igra 3");
}

TEST_F(MainMenuViewTest, OnlyAClickOutsideEveryControlIsAClickOnTheSurface) {
    int clicks = 0;
    QObject::connect(view->canvas(), &MainWindowCanvas::surfaceClicked, [&clicks] { ++clicks; });
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, QPoint(430, 10));
    EXPECT_EQ(clicks, 1);
    // A right press, and left presses on a cell, the score and the title, emit nothing.
    QTest::mouseClick(view->canvas(), Qt::RightButton, {}, QPoint(430, 10));
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, QPoint(30, 20));   // cell 0
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, QPoint(530, 30));  // the score
    QTest::mouseClick(view->canvas(), Qt::LeftButton, {}, QPoint(500, 400)); // the title
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainMenuViewTest, AfterAMenuCommandTypedLettersAreWordsNotAccessKeys) {
    QTest::keyClick(window(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    choose(openMenu(), Qt::Key_N);
    // Focus returns to the canvas once the menu closes, so the following letters go to the
    // typed-word buffer rather than opening menus by access key.
    EXPECT_EQ(QApplication::focusWidget(), view->canvas()) << "the board has the focus back";
    typeText("srpski");
    EXPECT_EQ(openMenu(), nullptr) << "no menu opened by the letters";
    EXPECT_EQ(form->language, lang::Serbian);
}

} // namespace
