// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_client.h"

#include <QCoreApplication>
#include <QString>

// The result window's texts, in the language shown. "\r\n" breaks a line.
namespace result_texts {

inline QString closeButton() { return QCoreApplication::translate("ResultWindow", "Close"); }
inline QString communicationError() {
    return QCoreApplication::translate("ResultWindow", "An error occurred in communicating with the host computer.");
}
inline QString checkConnection() { return QCoreApplication::translate("ResultWindow", "Check internet connection!"); }
inline QString alreadyListed() {
    return QCoreApplication::translate("ResultWindow", "Your high score is alredy on the list.\r\n Make new one.");
}
inline QString notInTheList() {
    return QCoreApplication::translate("ResultWindow",
                                       "Sorry, but you score is not high enough to reach first 100 High Scores list. ");
}
// The place stands between these two.
inline QString placedBefore() { return QCoreApplication::translate("ResultWindow", "Congratulation !!!\r\nYou get "); }
inline QString placedAfter() { return QCoreApplication::translate("ResultWindow", ". place on 100 High Scores list."); }
// Added for the first place.
inline QString best() { return QCoreApplication::translate("ResultWindow", "\r\nYou are the BEST !!!!!"); }

// What went wrong on the way to the web site, in the game's own words: the
// network library speaks English only. An HTTP error status shows the
// server's own reason instead.
struct FailureText {
    WebClient::Failure failure;
    const char *text; // read through QCoreApplication::translate("ResultWindow", text)
};

inline constexpr FailureText kFailureTexts[] = {
    {WebClient::Failure::Refused, QT_TRANSLATE_NOOP("ResultWindow", "The server refused the connection.")},
    {WebClient::Failure::HostNotFound, QT_TRANSLATE_NOOP("ResultWindow", "The server was not found.")},
    {WebClient::Failure::Closed, QT_TRANSLATE_NOOP("ResultWindow", "The server closed the connection.")},
    {WebClient::Failure::TimedOut, QT_TRANSLATE_NOOP("ResultWindow", "The server did not answer in time.")},
    {WebClient::Failure::Redirect,
     QT_TRANSLATE_NOOP("ResultWindow", "The server sent the request on to another site.")},
    {WebClient::Failure::Secure, QT_TRANSLATE_NOOP("ResultWindow", "The secure connection failed.")},
    {WebClient::Failure::Proxy, QT_TRANSLATE_NOOP("ResultWindow", "The proxy server failed.")},
    {WebClient::Failure::Protocol, QT_TRANSLATE_NOOP("ResultWindow", "The server's reply could not be read.")},
    {WebClient::Failure::Network, QT_TRANSLATE_NOOP("ResultWindow", "The network failed.")},
};

inline QString textOf(const FailureText &failure) { return QCoreApplication::translate("ResultWindow", failure.text); }

} // namespace result_texts
