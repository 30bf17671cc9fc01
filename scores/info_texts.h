// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bilingual.h"
#include "platform/web_client.h"

// The result window's texts, English and Serbian side by side. "\r\n" breaks
// a line.
namespace info_texts {

// clang-format off
inline constexpr Bilingual kClose{"Close", "Zatvori"};
inline constexpr Bilingual kCommunicationError{"An error occurred in communicating with the host computer.",
                                               "Greska u komunikaciji sa serverom."};
inline constexpr Bilingual kCheckConnection{"Check internet connection!", "Proverite vezu sa internetom!"};
inline constexpr Bilingual kAlreadyListed{"Your high score is alredy on the list.\r\n Make new one.",
                                          "Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi."};
inline constexpr Bilingual kNotInTheList{
    "Sorry, but you score is not high enough to reach first 100 High Scores list. ",
    "Zao nam je, ali vas najbolji rezultat nije dovoljan da udjes na listu 100 najboljih rezultata. "};
// The place stands between these two.
inline constexpr Bilingual kPlacedBefore{"Congratulation !!!\r\nYou get ", "Cestitiamo !!!\r\nOsvojili ste "};
inline constexpr Bilingual kPlacedAfter{". place on 100 High Scores list.", ". mesto na listi 100 najboljih rezultata."};
// Added for the first place.
inline constexpr Bilingual kBest{"\r\nYou are the BEST !!!!!", "\r\nTi si NAJBOLJI !!!!!"};
// clang-format on

// What went wrong on the way to the web site, in the game's own words: the
// network library speaks English only. An HTTP error status shows the
// server's own reason instead.
struct FailureText {
    WebClient::Failure failure;
    Bilingual text;
};

inline constexpr FailureText kFailureTexts[] = {
    {WebClient::Failure::Refused, {"The server refused the connection.", "Server je odbio vezu."}},
    {WebClient::Failure::HostNotFound, {"The server was not found.", "Server nije pronadjen."}},
    {WebClient::Failure::Closed, {"The server closed the connection.", "Server je prekinuo vezu."}},
    {WebClient::Failure::TimedOut, {"The server did not answer in time.", "Server nije odgovorio na vreme."}},
    {WebClient::Failure::Redirect,
     {"The server sent the request on to another site.", "Server je uputio zahtev na drugi sajt."}},
    {WebClient::Failure::Secure, {"The secure connection failed.", "Zasticena veza nije uspostavljena."}},
    {WebClient::Failure::Proxy, {"The proxy server failed.", "Greska proksi servera."}},
    {WebClient::Failure::Protocol, {"The server's reply could not be read.", "Odgovor servera nije citljiv."}},
    {WebClient::Failure::Network, {"The network failed.", "Greska na mrezi."}},
};

} // namespace info_texts
