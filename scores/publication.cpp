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

// giveUpTimer fires every kTimeoutInterval ms, 1000; readTimer waits kReadDelay ms, 2500. Both are
// named by the strings given to the clock.
Publication::Publication(const GameState &game, const Services &services, WebState &webState, Panel &sendButton,
                         QString &replyBox, std::function<void()> showResult)
    : giveUpTimer(services.clock.createTimer(QStringLiteral("Timer1"), kTimeoutInterval)),
      readTimer(services.clock.createTimer(QStringLiteral("Timer2"), kReadDelay)), game_(game), services_(services),
      state_(webState), sendButton_(sendButton), replyBox_(replyBox), showResult_(std::move(showResult)) {
    // Each handler calls changed() after its own work, so the window redraws with the updated
    // state.
    giveUpTimer->setHandler([this] {
        giveUpTick();
        changed();
    });
    readTimer->setHandler([this] {
        readReplyTick();
        changed();
    });
}

void Publication::changed() const {
    // Before setChanged is called, changed_ is empty and nothing is notified.
    if (changed_)
        changed_();
}

// A request still under way is ended when the object goes away, so its connection closes with the
// window.
Publication::~Publication() { dropRequest(); }

// std::exchange zeroes request_ first and hands the old id to cancel; that id is 0 when no request
// is under way.
void Publication::dropRequest() { services_.web.cancel(std::exchange(request_, 0)); }

void Publication::sendHighScore() {
    // While sending is false, replied and requestStateChanged ignore everything, so this flag must
    // be set before the request starts.
    sending = true;
    giveUpTimer->setEnabled(true);
    // The error state of a previous send is cleared, so it cannot turn this verdict into
    // NoConnection.
    failed_ = false;
    state_.errorCode.clear();
    state_.failure = WebClient::Failure::None;
    state_.errorDescription.clear();
    sendButton_.caption = high_score_texts::connecting() + web_site::host(services_.settings);
    sendButton_.captionEffect = caption_effect::Pulse;

    // Only rank 0 of the hall is submitted.
    const Submission submission{game_.hallNames[0], game_.hallScores[0], game_.hallGames[0], game_.language};
    const QString address = submissionAddress(services_.settings, programVersion(), submission);
    // The reply box is emptied so that a give-up before any reply reads an empty box, never an old
    // reply.
    replyBox_.clear();
    request_ = services_.web.get(address, [this](const WebClient::Reply &reply) {
        // The request has ended, so a later dropRequest cancels nothing.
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
        replyBox_ = reply.body;
        requestStateChanged(kResponseCompleted);
        return;
    }
    // For example, reply code 404 gives "Err: 404".
    state_.errorCode = QStringLiteral("Err: ") + QString::number(reply.code);
    state_.failure = reply.failure;
    state_.errorDescription = reply.description;
    requestStateChanged(kError);
}

void Publication::requestStateChanged(int state) {
    if (!sending)
        return;
    switch (state) {
    // A received or completed response clears failed_ and starts readTimer; the reply is read 2.5
    // s later in readReplyTick.
    case kResponseReceived:
    case kResponseCompleted:
        failed_ = false;
        readTimer->setEnabled(true);
        break;
    case kError:
        failed_ = true;
        readTimer->setEnabled(true);
        break;
    default:
        break;
    }
}

void Publication::readReplyTick() {
    // Disabling the timer on its first tick makes the read happen once.
    readTimer->setEnabled(false);
    if (sending)
        checkReply();
}

void Publication::giveUpTick() {
    // The count lives in WebState, so it carries across openings of the window and is reset only
    // here. Ticks 1 to 60 return; tick 61 gives up.
    ++state_.timeoutTicks;
    if (state_.timeoutTicks <= kGiveUpAfter)
        return;
    giveUpTimer->setEnabled(false);
    state_.timeoutTicks = 0;
    // At the give-up, whatever the box holds is read; an empty box gives NotHandled. The box is
    // then cleared.
    checkReply();
    replyBox_.clear();
}

void Publication::checkReply() {
    // A reply still on its way would not be read: its connection is closed.
    dropRequest();
    giveUpTimer->setEnabled(false);
    // A give-up while the reply waits to be read must not read it a second time.
    readTimer->setEnabled(false);
    // Clearing sending before showResult_ means replies arriving later are ignored.
    sending = false;
    sendButton_.caption = high_score_texts::sendButton();
    sendButton_.captionEffect = caption_effect::None;

    const ReplyVerdict verdict = readReply(replyBox_);
    // A request that ended in an error reports NoConnection whatever the box held.
    state_.replyOutcome = failed_ ? reply_outcome::NoConnection : verdict.outcome;
    // replyPlace changes only for a Placed verdict; otherwise it keeps the earlier value.
    if (verdict.outcome == reply_outcome::Placed)
        state_.replyPlace = verdict.place;
    state_.noticeEnglish = verdict.noticeEnglish;
    state_.noticeSerbian = verdict.noticeSerbian;
    // showResult_ returns only once the result window has closed.
    showResult_();
}
