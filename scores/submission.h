// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

class SettingsStore;

// The one request that publishes a result: "getscore.asp" under the web
// site's base address, with the program's version, the name, the score, the
// game identifier and the language.
struct Submission {
    QString name; // the empty name is sent as "Anonymous"
    double score = 0;
    double game = 0;
    int16_t language = 0;
};

// The version as the score list knows it: the major number, then the minor
// and the revision as two digits each (2.0.7 is 20007).
int versionNumber(int major, int minor, int revision);
// This program's version in that form.
int programVersion();

// The request's address. The name is percent-encoded, so that no name can add
// a query key or change another one, whatever characters it holds.
QString submissionAddress(const SettingsStore &store, int version, const Submission &submission);
