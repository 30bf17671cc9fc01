// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "submission.h"

#include <QUrl>

#include <optional>
#include <string_view>

// Where a request goes, read from its target alone: what the server decides
// before it asks the store anything.
namespace RequestRoute {

enum class Page { Submission, EnglishList, SerbianList, Home, EnglishTitle, SerbianTitle, Favicon, NotFound };

// The target as an address. A raw byte beyond ASCII reads as its
// percent-encoding, and a path starting with "//" stays a path.
QUrl url(std::string_view target);
// The page an address asks for; the case of the path does not matter.
Page page(const QUrl &url);
// The result a submission's address carries, checked; nothing when it
// breaks the rules.
std::optional<Submission> submission(const QUrl &url);

} // namespace RequestRoute
