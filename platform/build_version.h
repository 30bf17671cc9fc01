// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The version the program was built as: the project's version in CMake.
struct BuildVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;

    // major.minor.revision in decimal, without leading zeros.
    QString text() const;
};

BuildVersion buildVersion();
