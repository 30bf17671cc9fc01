// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/reply_reading.h"

#include <gtest/gtest.h>

namespace {

using namespace reply_outcome;

// Nothing counts without the case-sensitive handled marker, which may stand anywhere in the reply.
// The error marker wins wherever it stands, already-listed beats info, and info beats OK. After
// OK, leadingNumber reads the place while skipping blanks, 7.6 rounds to 8, and a place over 100
// gives NotInTheList. A reply with no status marker gives NoStatus.
TEST(ReplyReadingTest, TheOutcomeFollowsTheMarkersInTheirOrder) {
    struct Case {
        const char *reply;
        int16_t outcome;
        int16_t place;
    };
    const Case cases[] = {
        {"", NotHandled, 0},
        {"###OK7", NotHandled, 0}, // nothing counts without the handled marker
        {"<html>Service Unavailable</html>", NotHandled, 0},
        {"sve u redu###greska###OK7", ServerError, 0},
        {"sve u redu###OK7###greska", ServerError, 0},
        {"sve u redu###vec je na listi###info###OK3", AlreadyListed, 0},
        {"sve u redu###info###OK3", NoticeOnly, 0},
        {"sve u redu###OK7", Placed, 7},
        {"###OK 100 sve u redu", Placed, 100},
        {"sve u redu###OK101", NotInTheList, 0},
        {"sve u redu###OK", Placed, 0},
        {"sve u redu###OKfirst", Placed, 0},
        {"sve u redu###OK \t\n 12th", Placed, 12},
        {"sve u redu###OK1 0 1", NotInTheList, 0}, // blanks are skipped inside the number too
        {"sve u redu###OK7.6", Placed, 8},
        {"sve u redu###OK1e3", NotInTheList, 0},
        {"sve u redu###OK3###OK200", Placed, 3}, // the first marker counts
        {"sve u redu", NoStatus, 0},
        {"sve u redu###ok5", NoStatus, 0}, // markers are case-sensitive
        {"SVE U REDU###OK5", NotHandled, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const ReplyVerdict verdict = readReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(verdict.outcome, c.outcome);
        EXPECT_EQ(verdict.place, c.place);
    }
}

// Each notice is the text between its language's start and end markers, read even without the
// handled marker. A missing end, or an end before the start, gives an empty notice, and non-ASCII
// text is kept.
TEST(ReplyReadingTest, NoticesAreCutFromBetweenTheirMarkers) {
    struct Case {
        const char *reply;
        const char *english;
        const char *serbian;
    };
    const Case cases[] = {
        {"sve u redu###info#obavestenjeeng#Hello\r\nall#krajobavestenjeeng#", "Hello\r\nall", ""},
        {"#obavestenjesrpski#Zdravo#krajobavestenjesrpski#", "", "Zdravo"}, // read without the handled marker too
        {"sve u redu#obavestenjeeng#no end", "", ""},
        {"sve u redu#krajobavestenjeeng#before#obavestenjeeng#after", "", ""}, // end before start
        {"#obavestenjeeng##krajobavestenjeeng#", "", ""},
        {"#obavestenjeeng#A#krajobavestenjeeng##obavestenjesrpski#B#krajobavestenjesrpski#", "A", "B"},
        {"#obavestenjeeng#Đak č#krajobavestenjeeng#", "Đak č", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reply);
        const ReplyVerdict verdict = readReply(QString::fromUtf8(c.reply));
        EXPECT_EQ(verdict.noticeEnglish, QString::fromUtf8(c.english));
        EXPECT_EQ(verdict.noticeSerbian, QString::fromUtf8(c.serbian));
    }
}

TEST(ReplyReadingTest, APlaceBeforeTheFirstIsNoPlace) {
    const struct {
        const char *reply;
        int16_t place;
    } cases[] = {
        {"sve u redu###OK-1e20", 0}, {"sve u redu###OK-99999999", 0}, {"sve u redu###OK-3", 0}, {"sve u redu###OK0", 0},
        {"sve u redu###OK0.4", 0},   {"sve u redu###OK0.6", 1},       {"sve u redu###OK1", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply);
        const ReplyVerdict verdict = readReply(QString::fromLatin1(c.reply));
        EXPECT_EQ(verdict.outcome, Placed);
        EXPECT_EQ(verdict.place, c.place);
    }
}

// leadingNumber reads the longest number at the start. An unfinished exponent is dropped ("7e-"
// gives 7) and a second dot ends the number (2.5). A lone sign, non-ASCII digits or an empty
// string give 0.
TEST(ReplyReadingTest, LeadingNumbers) {
    EXPECT_EQ(leadingNumber(QStringLiteral("42abc")), 42);
    EXPECT_EQ(leadingNumber(QStringLiteral("-7")), -7);
    EXPECT_EQ(leadingNumber(QStringLiteral("7E")), 7);
    EXPECT_EQ(leadingNumber(QStringLiteral("7e-")), 7);
    EXPECT_EQ(leadingNumber(QStringLiteral("2.5.1")), 2.5);
    EXPECT_EQ(leadingNumber(QStringLiteral("-")), 0);
    EXPECT_EQ(leadingNumber(QStringLiteral("١٢")), 0) << "only ASCII digits";
    EXPECT_EQ(leadingNumber(QString()), 0);
}

} // namespace
