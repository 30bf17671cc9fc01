// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>

// One line of the published list.
struct ListedScore {
    QString name;
    int32_t score = 0;
    QString submittedAt; // ISO 8601, UTC
};
