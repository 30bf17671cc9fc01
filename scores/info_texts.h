// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

} // namespace info_texts
