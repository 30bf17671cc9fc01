// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/window_texts.h"

#include "protocol/score_protocol.h"

namespace window_texts {

// clang-format off
const Bilingual kWindowCaption{" Zandrel Redid", " M i r b e k i"};

namespace {

constexpr MenuCaption kMenuCaptions[] = {
    {MenuGroup::Glavni,   top_menu::Game,                    {"&Game",               "&Igra"}},
    {MenuGroup::Glavni,   top_menu::Invaders,                {"&Invaders",           "&Zavadere"}},
    {MenuGroup::Glavni,   top_menu::Options,                 {"&Options",            "&Podesavanje"}},
    {MenuGroup::Glavni,   top_menu::Internet,                {"&Internet",           "&Internet"}},
    {MenuGroup::Glavni,   top_menu::Help,                    {"&Help",               "&Uputstvo"}},
    {MenuGroup::Game,     game_menu::New,                    {"&New",                "&Nova igra"}},
    {MenuGroup::Game,     game_menu::Save,                   {"&Save",               "&Snimi igru"}},
    {MenuGroup::Game,     game_menu::Load,                   {"&Load",               "&Ucitaj igru"}},
    {MenuGroup::Game,     game_menu::HighScores,             {"&High scores",        "&Lista naboljih rezultata"}},
    {MenuGroup::Game,     game_menu::Exit,                   {"E&xit",               "&Kraj"}},
    {MenuGroup::Options,  option::AnimationSpeed,            {"&Animation Speed",    "&Brzina prikazivanja"}},
    {MenuGroup::Options,  option::SoundEffects,              {"Sound &Fx",           "&Muzicki efekti"}},
    {MenuGroup::Options,  option::Footprints,                {"&Footprints",         "&Prikazi tragove"}},
    {MenuGroup::Options,  option::Show,                      {"&Show",               "&Demo tabla"}},
    {MenuGroup::Options,  option::ScoreListAddress,          {"Score &list address...", "&Adresa liste rezultata..."}},
    {MenuGroup::Internet, internet_menu::PublishHighscore,   {"&Publish Highscore",  "&Posalji Najboli Rezultat"}},
    {MenuGroup::Internet, internet_menu::HighscorePage,      {"&Highscore Page",     "&Najbolji Rezultati na mrezi"}},
    {MenuGroup::Internet, internet_menu::HomePage,           {"&Dombrelo Home Page", "&Dombrelo Home Page"}},
    {MenuGroup::Help,     help_menu::Help,                   {"&Help",               "&Uputstvo"}},
    {MenuGroup::Help,     help_menu::About,                  {"&About",              "&O programu"}},
};

const Bilingual kSlot{"Game %1", "Igra %1"};

} // namespace

const Bilingual kOverwriteQuestion{"Saving current game will overwrite old saved game.\r\nDo you want to continue?",
                                   "Snimanje tekuce igre ce prepisati ranije snimljenu igru.\r\nDa li zelite da nastavite?"};
const Bilingual kCancelQuestion{"Do you want to cancel current game ?", "Da li zelite da prekinete tekucu igru ?"};
const Bilingual kNotSaved{"Error: Game is not saved!", "Greska: Igra nije snimljena!"};

const Bilingual kHighscorePagePath{ScoreProtocol::EnglishPagePath, ScoreProtocol::SerbianPagePath};
// clang-format on

std::span<const MenuCaption> menuCaptions() { return kMenuCaptions; }

QString slotCaption(int slot, int16_t language) { return kSlot.in(language).arg(slot + 1); }

} // namespace window_texts
