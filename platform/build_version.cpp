// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/build_version.h"

QString BuildVersion::text() const { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision); }

// The numbers come from the build as compile definitions of this file.
BuildVersion buildVersion() {
    return BuildVersion{ZANDREL_VERSION_MAJOR, ZANDREL_VERSION_MINOR, ZANDREL_VERSION_PATCH};
}
