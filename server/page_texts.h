// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The pages' texts in both languages, side by side.
namespace PageTexts {

// Filled in by position in the two constants below, so a new field must go at the same place in
// both. Every text but languageCode is HTML-escaped where a page uses it, so these hold plain
// text.
struct Texts {
    const char *languageCode; // for the page's lang attribute
    const char *title;
    const char *heading;
    const char *place;
    const char *name;
    const char *score;
    const char *date;
    const char *empty;
    const char *unavailable;
    const char *otherLanguage; // link to the same list in the other language
    const char *home;
};

// The English set. The list pages take it for English and the Serbian set for any other language.
inline constexpr Texts English = {
    "en",
    "Zandrel Redid: 100 High Scores",
    "100 High Scores",
    "Place",
    "Name",
    "Score",
    "Date",
    "Nobody is on the list yet. Publish your best result from the game's high-score window!",
    "The list cannot be read just now. Please try again in a minute.",
    "Na srpskom",
    "Home",
};

inline constexpr Texts Serbian = {
    "sr-Latn",
    "Zandrel Redid: 100 najboljih rezultata",
    "100 najboljih rezultata",
    "Mesto",
    "Ime",
    "Rezultat",
    "Datum",
    "Na listi jos nema nikoga. Posaljite svoj najbolji rezultat iz prozora najboljih rezultata u igri!",
    "Lista trenutno nije dostupna. Pokusajte ponovo za minut.",
    "In English",
    "Pocetna",
};

// These are the texts of the home and not-found pages, which have no version per language.
// HomeIntro and NotFoundText carry both languages in one string instead.
inline constexpr char HomeTitle[] = "Zandrel Redid";
inline constexpr char HomeIntro[] = "The best results of the players of Zandrel Redid, published from the game. "
                                    "Najbolji rezultati igraca igre Zandrel Redid, poslati iz igre.";
inline constexpr char HomeEnglishLink[] = "100 High Scores (English)";
inline constexpr char HomeSerbianLink[] = "100 najboljih rezultata (srpski)";
inline constexpr char NotFoundTitle[] = "Not found";
inline constexpr char NotFoundText[] = "There is no such page here. / Ovde nema te stranice.";

} // namespace PageTexts
