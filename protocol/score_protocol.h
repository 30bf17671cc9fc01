// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game and the score server say to each other over HTTP: the page
// paths, the query keys of a submission and the markers of the plain-text
// reply. Plain constants only, so both programs can include it without
// linking each other.
namespace ScoreProtocol {

// Paths under the site's base address.
inline constexpr char SubmitPath[] = "getscore.asp";
inline constexpr char EnglishPagePath[] = "zandrel/highscores.asp";
inline constexpr char SerbianPagePath[] = "mirbek/highscores.asp";

// Query keys of a submission.
inline constexpr char KeyVersion[] = "v";
inline constexpr char KeyName[] = "n";
inline constexpr char KeyScore[] = "s";
inline constexpr char KeyGame[] = "g";
inline constexpr char KeyLanguage[] = "l";

// Values of the language key.
inline constexpr char LanguageEnglish[] = "eng";
inline constexpr char LanguageSerbian[] = "srp";

// The name a submission without one is listed under.
inline constexpr char AnonymousName[] = "Anonymous";

// Reply markers. Without HandledMarker nothing else in a reply counts; the
// place follows PlaceMarker directly as a decimal number.
inline constexpr char HandledMarker[] = "sve u redu";
inline constexpr char ErrorMarker[] = "###greska";
inline constexpr char AlreadyListedMarker[] = "###vec je na listi";
inline constexpr char InfoMarker[] = "###info";
inline constexpr char PlaceMarker[] = "###OK";

// A notice is the text between its start and end marker.
inline constexpr char EnglishNoticeStart[] = "#obavestenjeeng#";
inline constexpr char EnglishNoticeEnd[] = "#krajobavestenjeeng#";
inline constexpr char SerbianNoticeStart[] = "#obavestenjesrpski#";
inline constexpr char SerbianNoticeEnd[] = "#krajobavestenjesrpski#";

// Places above this one are not on the published list.
inline constexpr int ListedPlaces = 100;

} // namespace ScoreProtocol
