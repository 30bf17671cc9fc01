// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_translation.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Counts the language changes Qt announces to the application.
class LanguageChanges : public QObject {
public:
    // As a filter on the application object, it sees the events sent to the application, including
    // LanguageChange.
    LanguageChanges() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::LanguageChange ? 1 : 0;
        // Returning false lets every event go on to the application unchanged.
        return false;
    }
    int count = 0;
};

QString gameText() { return QCoreApplication::translate("MainWindow", "&Game"); }
// This text comes from Qt's own translations rather than the game's, so a case can check that both
// sets switch together.
QString qtButton() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

// Each case switches through `languages` in turn and then reads a text of the
// game's and one Qt writes itself.
struct Case {
    const char *name;
    std::vector<int16_t> languages;
    int changes; // announced by Qt, one per change of the texts
    const char *game;
    const char *qt;
};

class TranslationTest : public testing::TestWithParam<Case> {};

TEST_P(TranslationTest, TheTextsFollowTheLanguageAndEachChangeIsAnnounced) {
    const Case &c = GetParam();
    LanguageChanges changes;
    // The counter is built before the translation service, so it is already counting when the
    // first language change is sent.
    QtTranslation translation;
    for (int16_t language : c.languages)
        translation.setLanguage(language);
    EXPECT_EQ(gameText(), c.game);
    EXPECT_EQ(qtButton(), c.qt);
    EXPECT_EQ(changes.count, c.changes);
}

// English at the start and unknown numbers alone change nothing and announce nothing. Choosing
// Serbian twice announces once. An unknown number after Serbian falls back to English, which
// counts as a second change.
INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationTest,
    testing::Values(Case{"NothingSwitched", {}, 0, "&Game", "&Yes"},
                    Case{"English", {lang::English}, 0, "&Game", "&Yes"},
                    Case{"Serbian", {lang::Serbian}, 1, "&Igra", "&Da"},
                    Case{"SerbianTwice", {lang::Serbian, lang::Serbian}, 1, "&Igra", "&Da"},
                    Case{"SerbianThenEnglish", {lang::Serbian, lang::English}, 2, "&Game", "&Yes"},
                    Case{"SerbianThenAnUnknownNumber", {lang::Serbian, 2}, 2, "&Game", "&Yes"},
                    Case{"AnUnknownNumber", {7}, 0, "&Game", "&Yes"}, Case{"ANegativeNumber", {-1}, 0, "&Game", "&Yes"},
                    Case{"BackAndForth", {lang::Serbian, lang::English, lang::Serbian}, 3, "&Igra", "&Da"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(TranslationLifetime, TheTextsTurnEnglishWhenTheServiceGoes) {
    auto translation = std::make_unique<QtTranslation>();
    translation->setLanguage(lang::Serbian);
    ASSERT_EQ(gameText(), "&Igra");
    // Destroying the service removes the translations it installed, so the game's text is English
    // again.
    translation.reset();
    EXPECT_EQ(gameText(), "&Game");
}

TEST(TranslationLifetime, TwoServicesEachRemoveOnlyTheirOwn) {
    QtTranslation first;
    first.setLanguage(lang::Serbian);
    {
        QtTranslation second;
        second.setLanguage(lang::English);
        // The second service switched to English while English was already showing, so it
        // installed nothing and its destruction leaves the first one's Serbian in place.
        EXPECT_EQ(gameText(), "&Igra") << "the second had nothing installed";
    }
    EXPECT_EQ(gameText(), "&Igra");
}

} // namespace
