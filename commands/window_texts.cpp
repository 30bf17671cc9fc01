// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/window_texts.h"

#include "platform/language.h"
#include "protocol/score_protocol.h"

#include <QCoreApplication>

namespace window_texts {

namespace {

// The translation's context of every text here.
constexpr char kContext[] = "MainWindow";

// clang-format off
constexpr MenuCaption kMenuCaptions[] = {
    {MenuGroup::MenuBar,   top_menu::Game,                  QT_TRANSLATE_NOOP("MainWindow", "&Game")},
    {MenuGroup::MenuBar,   top_menu::Invaders,              QT_TRANSLATE_NOOP("MainWindow", "&Invaders")},
    {MenuGroup::MenuBar,   top_menu::Options,               QT_TRANSLATE_NOOP("MainWindow", "&Options")},
    {MenuGroup::MenuBar,   top_menu::Internet,              QT_TRANSLATE_NOOP("MainWindow", "&Internet")},
    {MenuGroup::MenuBar,   top_menu::Help,                  QT_TRANSLATE_NOOP("MainWindow", "&Help")},
    {MenuGroup::Game,     game_menu::New,                  QT_TRANSLATE_NOOP("MainWindow", "&New")},
    {MenuGroup::Game,     game_menu::Save,                 QT_TRANSLATE_NOOP("MainWindow", "&Save")},
    {MenuGroup::Game,     game_menu::Load,                 QT_TRANSLATE_NOOP("MainWindow", "&Load")},
    {MenuGroup::Game,     game_menu::HighScores,           QT_TRANSLATE_NOOP("MainWindow", "&High scores")},
    {MenuGroup::Game,     game_menu::Exit,                 QT_TRANSLATE_NOOP("MainWindow", "E&xit")},
    {MenuGroup::Options,  option::AnimationSpeed,          QT_TRANSLATE_NOOP("MainWindow", "&Animation Speed")},
    {MenuGroup::Options,  option::SoundEffects,            QT_TRANSLATE_NOOP("MainWindow", "Sound &Fx")},
    {MenuGroup::Options,  option::Footprints,              QT_TRANSLATE_NOOP("MainWindow", "&Footprints")},
    {MenuGroup::Options,  option::Show,                    QT_TRANSLATE_NOOP("MainWindow", "&Show")},
    {MenuGroup::Options,  option::ScoreListAddress,        QT_TRANSLATE_NOOP("MainWindow", "Score list a&ddress...")},
    {MenuGroup::Options,  option::Language,                QT_TRANSLATE_NOOP("MainWindow", "&Language")},
    {MenuGroup::Language, language_menu::English,          QT_TRANSLATE_NOOP("MainWindow", "&English")},
    {MenuGroup::Language, language_menu::Serbian,          QT_TRANSLATE_NOOP("MainWindow", "&Srpski")},
    {MenuGroup::Options,  option::Theme,                   QT_TRANSLATE_NOOP("MainWindow", "&Theme")},
    {MenuGroup::Theme,    theme_menu::Farmyard,            QT_TRANSLATE_NOOP("MainWindow", "&Farmyard")},
    {MenuGroup::Theme,    theme_menu::Night,               QT_TRANSLATE_NOOP("MainWindow", "&Night")},
    {MenuGroup::Theme,    theme_menu::HighContrast,        QT_TRANSLATE_NOOP("MainWindow", "&High contrast")},
    {MenuGroup::Internet, internet_menu::PublishHighscore, QT_TRANSLATE_NOOP("MainWindow", "&Publish Highscore")},
    {MenuGroup::Internet, internet_menu::HighscorePage,    QT_TRANSLATE_NOOP("MainWindow", "&Highscore Page")},
    {MenuGroup::Internet, internet_menu::HomePage,         QT_TRANSLATE_NOOP("MainWindow", "&Dombrelo Home Page")},
    {MenuGroup::Help,     help_menu::Help,                 QT_TRANSLATE_NOOP("MainWindow", "&Help")},
    {MenuGroup::Help,     help_menu::About,                QT_TRANSLATE_NOOP("MainWindow", "&About")},
};
// clang-format on

} // namespace

// The caption opens with a blank. Its context is the same "MainWindow" that kContext names, so
// this text and the table's rows are looked up together.
QString windowCaption() { return QCoreApplication::translate("MainWindow", " Zandrel Redid"); }

// The rows come in the order listed, which is the order setLanguage hands them on. Each Language
// and Theme row follows the Options row that opens its submenu.
std::span<const MenuCaption> menuCaptions() { return kMenuCaptions; }

// QT_TRANSLATE_NOOP only marks row.text for extraction, and the text stays the source. The lookup
// happens here, with whatever translator is installed at call time. That is why setLanguage
// switches the language before reading the captions. With no translation, the source text comes
// back.
QString caption(const MenuCaption &row) { return QCoreApplication::translate(kContext, row.text); }

// Slots count from 0 but are shown from 1: slot 0 gives "Game 1" and slot 4 gives "Game 5". A
// translation without %1 would lose the number.
QString slotCaption(int slot) { return QCoreApplication::translate("MainWindow", "Game %1").arg(slot + 1); }

QString overwriteQuestion() {
    // The CR LF pair inside the source text splits the question over two lines. A translation is
    // found only for this exact text, break included.
    return QCoreApplication::translate(
        "MainWindow", "Saving current game will overwrite old saved game.\r\nDo you want to continue?");
}

// The blank before the question mark belongs to the source text, so any translation is keyed to it
// as written.
QString cancelQuestion() { return QCoreApplication::translate("MainWindow", "Do you want to cancel current game ?"); }

// saveGame shows this with a warning icon when the slot could not be written.
QString notSaved() { return QCoreApplication::translate("MainWindow", "Error: Game is not saved!"); }

// A path, not a text: the site keeps one page per language.
QString highscorePagePath(int16_t language) {
    // Any language value other than Serbian gets the English path, and both paths come from
    // ScoreProtocol.
    return QString::fromLatin1(language == lang::Serbian ? ScoreProtocol::SerbianPagePath
                                                         : ScoreProtocol::EnglishPagePath);
}

} // namespace window_texts
