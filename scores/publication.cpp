// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/publication.h"

#include "game/state.h"
#include "platform/services.h"
#include "platform/web_site.h"
#include "scores/high_score_texts.h"
#include "scores/reply_reading.h"
#include "scores/submission.h"
#include "scores/web_state.h"

#include <utility>

Publication::Publication(const GameState &game, const Services &services, WebState &webState, Panel &cmdSend,
                         QString &Text2, std::function<void()> showResult)
    : Timer1(services.clock.createTimer(QStringLiteral("Timer1"), kTimeoutInterval)),
      Timer2(services.clock.createTimer(QStringLiteral("Timer2"), kReadDelay)), game_(game), services_(services),
      state_(webState), cmdSend_(cmdSend), Text2_(Text2), showResult_(std::move(showResult)) {
    Timer1->setHandler([this] {
        Timer1_Timer();
        changed();
    });
    Timer2->setHandler([this] {
        Timer2_Timer();
        changed();
    });
}

void Publication::changed() const {
    if (changed_)
        changed_();
}

Publication::~Publication() { dropRequest(); }

void Publication::dropRequest() { services_.web.cancel(std::exchange(request_, 0)); }

void Publication::SendHS() {
    sending = true;
    Timer1->setEnabled(true);
    failed_ = false;
    state_.errorCode.clear();
    state_.failure = WebClient::Failure::None;
    state_.errorDescription.clear();
    cmdSend_.caption = high_score_texts::connecting() + web_site::host(services_.settings);
    cmdSend_.captionEffect = caption_effect::Pulse;

    const Submission submission{game_.hofName[0], game_.hofScore[0], game_.hofGame[0], game_.language};
    const QString address = submissionAddress(services_.settings, programVersion(), submission);
    Text2_.clear();
    request_ = services_.web.get(address, [this](const WebClient::Reply &reply) {
        request_ = 0;
        replied(reply);
        changed();
    });
}

void Publication::replied(const WebClient::Reply &reply) {
    // Once the window has read a reply or given up, later news is not read.
    if (!sending)
        return;
    if (reply.ok) {
        Text2_ = reply.body;
        Inet1_StateChanged(kResponseCompleted);
        return;
    }
    state_.errorCode = QStringLiteral("Err: ") + QString::number(reply.code);
    state_.failure = reply.failure;
    state_.errorDescription = reply.description;
    Inet1_StateChanged(kError);
}

void Publication::Inet1_StateChanged(int state) {
    if (!sending)
        return;
    switch (state) {
    case kResponseReceived:
    case kResponseCompleted:
        failed_ = false;
        Timer2->setEnabled(true);
        break;
    case kError:
        failed_ = true;
        Timer2->setEnabled(true);
        break;
    default:
        break;
    }
}

void Publication::Timer2_Timer() {
    Timer2->setEnabled(false);
    if (sending)
        CheckReply();
}

void Publication::Timer1_Timer() {
    ++state_.timeoutTicks;
    if (state_.timeoutTicks <= kGiveUpAfter)
        return;
    Timer1->setEnabled(false);
    state_.timeoutTicks = 0;
    CheckReply();
    Text2_.clear();
}

void Publication::CheckReply() {
    // A reply still on its way would not be read: its connection is closed.
    dropRequest();
    Timer1->setEnabled(false);
    // A give-up while the reply waits to be read must not read it a second time.
    Timer2->setEnabled(false);
    sending = false;
    cmdSend_.caption = high_score_texts::sendButton();
    cmdSend_.captionEffect = caption_effect::None;

    const ReplyVerdict verdict = readReply(Text2_);
    state_.replyOutcome = failed_ ? reply_outcome::NoConnection : verdict.outcome;
    if (verdict.outcome == reply_outcome::Placed)
        state_.replyPlace = verdict.place;
    state_.noticeEnglish = verdict.noticeEnglish;
    state_.noticeSerbian = verdict.noticeSerbian;
    showResult_();
}
