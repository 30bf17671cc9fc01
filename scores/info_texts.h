// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <cstdint>

// The result window's texts in both languages (index: `language`). "\r\n"
// breaks a line; P stands for the place.
namespace info_texts {

struct Texts {
    const char *close;
    const char *communicationError;
    const char *checkConnection;
    const char *alreadyListed;
    const char *notInTheList;
    const char *placedBefore; // the place follows
    const char *placedAfter;
    const char *best; // appended for place 1
};

inline constexpr Texts kTexts[] = {
    {
        "Close",
        "An error occurred in communicating with the host computer.",
        "Check internet connection!",
        "Your high score is alredy on the list.\r\n Make new one.",
        "Sorry, but you score is not high enough to reach first 100 High Scores list. ",
        "Congratulation !!!\r\nYou get ",
        ". place on 100 High Scores list.",
        "\r\nYou are the BEST !!!!!",
    },
    {
        "Zatvori",
        "Greska u komunikaciji sa serverom.",
        "Proverite vezu sa internetom!",
        "Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi.",
        "Zao nam je, ali vas najbolji rezultat nije dovoljan da udjes na listu 100 najboljih rezultata. ",
        "Cestitiamo !!!\r\nOsvojili ste ",
        ". mesto na listi 100 najboljih rezultata.",
        "\r\nTi si NAJBOLJI !!!!!",
    },
};

// What went wrong on the way to the web site, in the game's own words: the
// network library speaks English only. An HTTP error status shows the
// server's own reason instead.
struct FailureText {
    WebClient::Failure failure;
    const char *text[2]; // index: `language`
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
