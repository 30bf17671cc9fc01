// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock.h"
#include "platform/panel.h"
#include "platform/web_client.h"

#include <QString>

#include <functional>
#include <memory>

struct GameState;
struct Services;
struct WebState;

// Publishes rank 0 of the hall of fame to the web site's score list, the
// high-score window's side of it: one request, a give-up after 61 ticks of
// giveUpTimer (one a second), and the reading of the reply 2.5 s after it came.
// A request still under way at the give-up or when the window closes is
// ended, its connection closed.
class Publication {
public:
    // The request's states as the window hears of them.
    static constexpr int kResponseReceived = 8;
    static constexpr int kError = 11;
    static constexpr int kResponseCompleted = 12;

    static constexpr int kTimeoutInterval = 1000;
    static constexpr int kReadDelay = 2500;
    static constexpr int16_t kGiveUpAfter = 60; // ticks; the one after gives up

    // sendButton is the window's send button, replyBox its box for the raw reply;
    // showResult opens the result window and returns once it closed.
    Publication(const GameState &game, const Services &services, WebState &webState, Panel &sendButton,
                QString &replyBox, std::function<void()> showResult);
    ~Publication();
    Publication(const Publication &) = delete;
    Publication &operator=(const Publication &) = delete;

    bool sending = false;
    std::unique_ptr<Timer> giveUpTimer, readTimer;

    // Called after a tick or a reply changed what the window shows.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    void sendHighScore();
    void requestStateChanged(int state);
    void giveUpTick();
    void readReplyTick();
    void checkReply();

private:
    void replied(const WebClient::Reply &reply);
    void changed() const;

    const GameState &game_;
    const Services &services_;
    WebState &state_;
    Panel &sendButton_;
    QString &replyBox_;
    std::function<void()> showResult_;
    std::function<void()> changed_;
    // Ends the request still under way, if any: nobody reads it any more.
    void dropRequest();

    WebClient::Request request_ = 0; // the request under way
    bool failed_ = false;            // the request ended in an error state
};
