// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Fetches an address over HTTP and hands back the whole reply as text. The
// request runs in the background; the outcome arrives later on the
// user-interface thread, never from inside get() or cancel().
class WebClient {
public:
    // What went wrong, told apart so that the game can say it in its own words.
    enum class Failure {
        None,
        Status,       // the server answered with an HTTP error status
        Refused,      // nobody listens at the address
        HostNotFound, // the host name does not resolve
        Closed,       // the server closed the connection before its reply was whole
        TimedOut,     // the transfer stayed silent too long
        Redirect,     // sent on to another site, or round in circles
        Secure,       // the encrypted connection could not be set up
        Proxy,        // the proxy server failed
        Protocol,     // what came back is no HTTP reply
        Network,      // anything else on the way
    };
    struct Reply {
        bool ok = false;     // a response arrived and was read completely
        int code = 0;        // the HTTP status, or the transport's error number
        QString description; // for Failure::Status, the reason the server gave
        QString body;
        Failure failure = Failure::None;
    };
    using Done = std::function<void(const Reply &)>;
    using Request = uint64_t; // names a request; 0 names none

    virtual ~WebClient() = default;
    // Starts a request; `done` is called once, when it has ended.
    virtual Request get(const QString &address, Done done) = 0;
    // Ends a request still under way and closes its connection; its `done` is
    // then never called. A request that has ended already is left alone.
    virtual void cancel(Request request) = 0;
};
