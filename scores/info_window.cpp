// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/info_window.h"

#include "game/state.h"
#include "scores/info_texts.h"
#include "scores/reply_reading.h"
#include "scores/web_state.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// What went wrong, in the player's language; an HTTP error status carries the
// server's own reason.
QString failureText(const WebState &state, int16_t language) {
    // An HTTP error status has no entry in the table; the text is the reason the server gave,
    // which Publication::replied stores in errorDescription.
    if (state.failure == WebClient::Failure::Status)
        return state.errorDescription;
    for (const info_texts::FailureText &text : info_texts::kFailureTexts) {
        if (text.failure == state.failure)
            return text.text.in(language);
    }
    // A failure with no entry in kFailureTexts gives an empty text, so the label ends with the
    // error code line alone.
    return {};
}

} // namespace

frmInfo::frmInfo(int16_t language, const WebState &webState) : language_(language), state_(webState) {}

void frmInfo::Form_Load() {
    Label1.clear();
    // With an unknown language the label stays empty and the close caption keeps whatever it had;
    // the reply's notices are not appended either.
    if (!lang::known(language_))
        return;
    using namespace info_texts;
    cmdCloseCaption = kClose.in(language_);
    switch (state_.replyOutcome) {
    case reply_outcome::NoConnection:
        // The error code line comes after three line breaks; for example, a 404 reads "Err: 404"
        // with the server's reason on the next line.
        Label1 = kCommunicationError.in(language_) + kLineBreak + kLineBreak + kCheckConnection.in(language_) +
                 kLineBreak + kLineBreak + kLineBreak + state_.errorCode + kLineBreak + failureText(state_, language_);
        break;
    case reply_outcome::NotHandled:
    case reply_outcome::ServerError:
        Label1 = kCommunicationError.in(language_);
        break;
    case reply_outcome::AlreadyListed:
        Label1 = kAlreadyListed.in(language_);
        break;
    case reply_outcome::NotInTheList:
        Label1 = kNotInTheList.in(language_);
        break;
    // The Placed case is only chosen when Publication::checkReply saw a Placed verdict, which is
    // also the only time it sets replyPlace.
    case reply_outcome::Placed:
        // A place before the first is no place: the reply names none.
        if (state_.replyPlace < 1)
            break;
        Label1 = kPlacedBefore.in(language_) + QString::number(state_.replyPlace) + kPlacedAfter.in(language_);
        // Only first place adds kBest, on its own line after the place sentence.
        if (state_.replyPlace == 1)
            Label1 += kBest.in(language_);
        break;
    // NoticeOnly, NoStatus and any other outcome leave the label empty, so only the server's
    // notices show.
    default:
        break;
    }
    // Every language other than lang::English shows the Serbian notice; either notice may be empty
    // when the reply had no such markers.
    Label1 += language_ == lang::English ? state_.noticeEnglish : state_.noticeSerbian;
}
