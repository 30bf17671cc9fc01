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
    if (state.failure == WebClient::Failure::Status)
        return state.errorDescription;
    for (const info_texts::FailureText &text : info_texts::kFailureTexts) {
        if (text.failure == state.failure)
            return QLatin1String(text.text[language]);
    }
    return {};
}

} // namespace

frmInfo::frmInfo(int16_t language, const WebState &webState) : language_(language), state_(webState) {}

void frmInfo::Form_Load() {
    Label1.clear();
    if (language_ != lang::English && language_ != lang::Serbian)
        return;
    const info_texts::Texts &texts = info_texts::kTexts[language_];
    cmdCloseCaption = QLatin1String(texts.close);
    switch (state_.replyOutcome) {
    case reply_outcome::NoConnection:
        Label1 = QLatin1String(texts.communicationError) + kLineBreak + kLineBreak +
                 QLatin1String(texts.checkConnection) + kLineBreak + kLineBreak + kLineBreak + state_.errorCode +
                 kLineBreak + failureText(state_, language_);
        break;
    case reply_outcome::NotHandled:
    case reply_outcome::ServerError:
        Label1 = QLatin1String(texts.communicationError);
        break;
    case reply_outcome::AlreadyListed:
        Label1 = QLatin1String(texts.alreadyListed);
        break;
    case reply_outcome::NotInTheList:
        Label1 = QLatin1String(texts.notInTheList);
        break;
    case reply_outcome::Placed:
        Label1 =
            QLatin1String(texts.placedBefore) + QString::number(state_.replyPlace) + QLatin1String(texts.placedAfter);
        if (state_.replyPlace == 1)
            Label1 += QLatin1String(texts.best);
        break;
    default:
        break;
    }
    Label1 += language_ == lang::English ? state_.noticeEnglish : state_.noticeSerbian;
}
