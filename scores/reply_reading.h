// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// The verdicts a publication can end with (`replyOutcome`).
namespace reply_outcome {
constexpr int16_t NoConnection = 0;  // the request itself failed: refused, reset, an HTTP error
constexpr int16_t NotHandled = 1;    // no "handled" marker: no answer, or not the score list
constexpr int16_t ServerError = 2;   // the list reports an error
constexpr int16_t AlreadyListed = 3; // this result is on the list already
constexpr int16_t NotInTheList = 4;  // placed, but below the listed places
constexpr int16_t Placed = 5;        // placed among the listed places
constexpr int16_t NoticeOnly = 6;    // the list sends only its notices
constexpr int16_t NoStatus = 100;    // handled, but without any status
} // namespace reply_outcome

// What the score list's reply says, read by its markers.
struct ReplyVerdict {
    int16_t outcome = reply_outcome::NotHandled;
    int16_t place = 0; // for reply_outcome::Placed
    QString noticeEnglish;
    QString noticeSerbian;
    bool operator==(const ReplyVerdict &) const = default;
};

ReplyVerdict readReply(const QString &reply);

// The number at the start of a text the way the list writes places: blanks,
// tabs and line breaks are skipped, reading stops at the first character that
// cannot continue the number, and no number at all is 0.
double leadingNumber(const QString &text);
