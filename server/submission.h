// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// One result as the game sends it, checked and decoded.
struct Submission {
    QString name; // never empty: a missing name reads as the anonymous one
    int32_t score = 0;
    int32_t game = 0; // drawn by the game; with the score and name it makes a result the same
    int32_t version = 0;
    QString language; // "eng" or "srp"
};

// Reads the raw (still percent-encoded) query of a submission. Keys and
// values are split before they are decoded, so an encoded "&", "=" or "#"
// in a name stays part of the name; "+" is taken literally. Nothing when a
// key is missing or repeated or a value breaks the rules.
std::optional<Submission> parseSubmission(const QByteArray &encodedQuery);

// The longest name the list keeps, in characters.
inline constexpr int MaximumNameLength = 24;
