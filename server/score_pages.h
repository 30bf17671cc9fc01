// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "listed_score.h"

#include <QByteArray>
#include <QList>

// The web pages of the list, as UTF-8 HTML.
namespace ScorePages {

enum class Language { English, Serbian };

QByteArray highScores(const QList<ListedScore> &rows, Language language);
// Shown in place of the list while the database cannot be read.
QByteArray unavailable(Language language);
QByteArray home();
QByteArray notFound();

} // namespace ScorePages
