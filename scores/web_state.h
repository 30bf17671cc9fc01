// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <QString>

#include <cstdint>

// What the web publication keeps for the whole run, beyond any one opening of
// the high-score window: the verdict of the last reply that the result window
// shows, and the seconds counted toward the give-up.
struct WebState {
    int16_t replyOutcome = 0; // reply_outcome::
    int16_t replyPlace = 0;
    QString noticeEnglish;
    QString noticeSerbian;
    // Recorded when the request itself failed: "Err: " and the code, what went
    // wrong, and for an HTTP error status the reason the server gave.
    QString errorCode;
    WebClient::Failure failure = WebClient::Failure::None;
    QString errorDescription;
    // Seconds of waiting counted by the high-score window's giveUpTimer; set back only at the give-up.
    int16_t timeoutTicks = 0;
};
