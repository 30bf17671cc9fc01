// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The operator's notices, one per language, sent with every reply.
struct Notices {
    QString english;
    QString serbian;
};

// Why a notice cannot go out: it would change what the game reads from a
// reply (a status marker inside it, or a notice marker cutting it short).
// Nothing when both notices are safe to send.
std::optional<QString> noticeProblem(const Notices &notices);

// The plain-text replies to a submission, each with the notices that are set.
QString errorReply(const Notices &notices);
QString alreadyListedReply(const Notices &notices);
QString placeReply(qint64 place, const Notices &notices);
