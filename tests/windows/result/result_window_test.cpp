// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_translation.h"
#include "scores/reply_reading.h"
#include "scores/web_state.h"
#include "windows/result/result_window.h"

#include <gtest/gtest.h>

namespace {

using namespace reply_outcome;

// The result window as it opens over a main window showing `language`.
QString shown(int16_t language, const WebState &state) {
    // The translation language is set before the window is built and opened, so translated texts
    // come out in that language; shown() builds a fresh window each call, so no case sees
    // another's state.
    QtTranslation translation;
    translation.setLanguage(language);
    ResultWindow window(language, state);
    window.open();
    return window.message;
}

// Only the outcome and place are set; every other field keeps WebState's defaults.
WebState outcome(int16_t value, int16_t place = 0) {
    WebState state;
    state.replyOutcome = value;
    state.replyPlace = place;
    return state;
}

// The expected texts are kept character for character, spelling, \r\n breaks and trailing spaces
// included, since the comparison is exact; language 0 is English and 1 Serbian.
TEST(ResultWindowTest, EveryMessageInBothLanguages) {
    struct Case {
        int16_t outcome;
        int16_t place;
        const char *english;
        const char *serbian;
    };
    // Place 1 adds a third line to the congratulation; NoticeOnly and NoStatus with no notice set
    // give an empty message, as does Placed with place 0.
    const Case cases[] = {
        {NotHandled, 0, "An error occurred in communicating with the host computer.",
         "Greska u komunikaciji sa serverom."},
        {ServerError, 0, "An error occurred in communicating with the host computer.",
         "Greska u komunikaciji sa serverom."},
        {AlreadyListed, 0, "Your high score is alredy on the list.\r\n Make new one.",
         "Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi."},
        {NotInTheList, 0, "Sorry, but you score is not high enough to reach first 100 High Scores list. ",
         "Zao nam je, ali vas najbolji rezultat nije dovoljan da udjes na listu 100 najboljih rezultata. "},
        {Placed, 7, "Congratulation !!!\r\nYou get 7. place on 100 High Scores list.",
         "Cestitiamo !!!\r\nOsvojili ste 7. mesto na listi 100 najboljih rezultata."},
        {Placed, 1, "Congratulation !!!\r\nYou get 1. place on 100 High Scores list.\r\nYou are the BEST !!!!!",
         "Cestitiamo !!!\r\nOsvojili ste 1. mesto na listi 100 najboljih rezultata.\r\nTi si NAJBOLJI !!!!!"},
        {NoticeOnly, 0, "", ""},
        {NoStatus, 0, "", ""},
        {Placed, 0, "", ""}, // no place, as a reply that names none: no congratulation on "0. place"
    };
    for (const Case &c : cases) {
        // Failures are labelled with the outcome's number and the place, so a bad row in the table
        // can be found.
        SCOPED_TRACE(testing::Message() << c.outcome << " place " << c.place);
        EXPECT_EQ(shown(0, outcome(c.outcome, c.place)), QString::fromUtf8(c.english));
        EXPECT_EQ(shown(1, outcome(c.outcome, c.place)), QString::fromUtf8(c.serbian));
    }
}

// The code as recorded, and what went wrong in the player's language; only
// an HTTP error status shows the server's own reason.
TEST(ResultWindowTest, AFailedRequestShowsItsCodeAndWhatWentWrong) {
    using Failure = WebClient::Failure;
    // Each row pairs a recorded code and failure kind with the server reason and the expected
    // sentence in each language.
    const struct {
        const char *code;
        Failure failure;
        const char *reason;
        const char *english;
        const char *serbian;
    } cases[] = {
        {"Err: 1", Failure::Refused, "", "The server refused the connection.", "Server je odbio vezu."},
        {"Err: 3", Failure::HostNotFound, "", "The server was not found.", "Server nije pronadjen."},
        {"Err: 5", Failure::TimedOut, "", "The server did not answer in time.", "Server nije odgovorio na vreme."},
        {"Err: 99", Failure::Network, "", "The network failed.", "Greska na mrezi."},
        {"Err: 404", Failure::Status, "Not Found", "Not Found", "Not Found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        // Every row starts from NoConnection, so the failure details are the only thing that
        // varies.
        WebState state = outcome(NoConnection);
        state.errorCode = QLatin1String(c.code);
        state.failure = c.failure;
        state.errorDescription = QLatin1String(c.reason);
        // The layout is the general error, a blank line, the connection hint, three line breaks,
        // the code, one line break, then the description.
        EXPECT_EQ(shown(0, state), QStringLiteral("An error occurred in communicating with the host computer.\r\n\r\n"
                                                  "Check internet connection!\r\n\r\n\r\n") +
                                       QLatin1String(c.code) + QStringLiteral("\r\n") + QLatin1String(c.english));
        EXPECT_EQ(shown(1, state), QStringLiteral("Greska u komunikaciji sa serverom.\r\n\r\n"
                                                  "Proverite vezu sa internetom!\r\n\r\n\r\n") +
                                       QLatin1String(c.code) + QStringLiteral("\r\n") + QLatin1String(c.serbian));
    }
}

TEST(ResultWindowTest, TheNoticeOfTheLanguageFollowsWithoutASeparator) {
    WebState state = outcome(AlreadyListed);
    state.noticeEnglish = QStringLiteral("Site moves soon.");
    // The English notice is glued onto the end of the message with no space or line break.
    EXPECT_EQ(shown(0, state), "Your high score is alredy on the list.\r\n Make new one.Site moves soon.");
    EXPECT_EQ(shown(1, state), "Vas najbolji rezultat je vec na listi.\r\nProbaj da napravis novi.")
        << "a Serbian player sees no English notice";
    // noticeEnglish is still set here, yet the Serbian result shows only the Serbian notice, with
    // nothing before it.
    state.replyOutcome = NoticeOnly;
    state.noticeSerbian = QStringLiteral("Sajt se seli.");
    EXPECT_EQ(shown(1, state), "Sajt se seli.");
}

TEST(ResultWindowTest, CaptionsAndAnUnknownLanguage) {
    const WebState placed = outcome(Placed, 3);
    ResultWindow english(0, placed);
    english.open();
    // The English caption has three leading spaces.
    EXPECT_EQ(english.caption, "   Info");
    EXPECT_EQ(english.closeCaption, "Close");
    QtTranslation translation;
    // The Serbian close caption needs the translation switched to language 1 before the window
    // opens.
    translation.setLanguage(1);
    ResultWindow serbian(1, placed);
    serbian.open();
    EXPECT_EQ(serbian.closeCaption, "Zatvori");
    // Language 2 has no texts, so even a placed reply gives an empty message.
    EXPECT_EQ(shown(2, outcome(Placed, 3)), QString());
}

} // namespace
