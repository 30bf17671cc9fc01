// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/result/result_window.h"

#include "game/state.h"
#include "scores/reply_reading.h"
#include "scores/web_state.h"
#include "windows/result/result_texts.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// What went wrong, in the player's language; an HTTP error status carries the
// server's own reason.
QString failureText(const WebState &state) {
    // An HTTP error status shows the server's own description; any other failure is looked up in
    // the table, and one not listed gives an empty text.
    if (state.failure == WebClient::Failure::Status)
        return state.errorDescription;
    for (const result_texts::FailureText &text : result_texts::kFailureTexts) {
        if (text.failure == state.failure)
            return result_texts::textOf(text);
    }
    return {};
}

} // namespace

ResultWindow::ResultWindow(int16_t language, const WebState &webState) : language_(language), state_(webState) {}

void ResultWindow::open() {
    // The message is cleared first; an unknown language leaves it empty and keeps the default
    // close caption.
    message.clear();
    if (!lang::known(language_))
        return;
    using namespace result_texts;
    closeCaption = closeButton();
    switch (state_.replyOutcome) {
    case reply_outcome::NoConnection:
        // The two texts are parted by blank lines, then three line breaks set the error code and
        // the failure text apart.
        message = communicationError() + kLineBreak + kLineBreak + checkConnection() + kLineBreak + kLineBreak +
                  kLineBreak + state_.errorCode + kLineBreak + failureText(state_);
        break;
    case reply_outcome::NotHandled:
    case reply_outcome::ServerError:
        message = communicationError();
        break;
    case reply_outcome::AlreadyListed:
        message = alreadyListed();
        break;
    case reply_outcome::NotInTheList:
        message = notInTheList();
        break;
    case reply_outcome::Placed:
        // A place before the first is no place: the reply names none.
        if (state_.replyPlace < 1)
            break;
        message = placedBefore() + QString::number(state_.replyPlace) + placedAfter();
        if (state_.replyPlace == 1)
            message += best();
        break;
    default:
        break;
    }
    // Every known language gets the list's notice: English for English, the Serbian notice for any
    // other.
    message += language_ == lang::English ? state_.noticeEnglish : state_.noticeSerbian;
}
