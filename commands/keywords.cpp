// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keywords.h"

namespace keyword {

QStringList table() {
    // "500" adds points, "CT" runs the clean-time countdown, "PT" shows a "+10".
    return {
        QStringLiteral("PILE"),   QStringLiteral("CHICKEN"), QStringLiteral("SUPERCHICK"), QStringLiteral("CLEAR8"),
        QStringLiteral("CLEAR1"), QStringLiteral("CLEAR2"),  QStringLiteral("CLEAR3"),     QStringLiteral("CLEAR4"),
        QStringLiteral("CLEAR5"), QStringLiteral("CLEAR6"),  QStringLiteral("CLEAR7"),     QStringLiteral("CLEARALL"),
        QStringLiteral("RANKQ1"), QStringLiteral("RANKQ2"),  QStringLiteral("RANKQ3"),     QStringLiteral("RANKQ4"),
        QStringLiteral("RANKQ5"), QStringLiteral("BLINKER"), QStringLiteral("DRUM"),       QStringLiteral("GALA"),
        QStringLiteral("500"),    QStringLiteral("CT"),      QStringLiteral("PT"),         QStringLiteral("ENGLISH"),
        QStringLiteral("SRPSKI")};
}

} // namespace keyword
