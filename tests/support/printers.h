// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/picture.h"

#include <ostream>

// Failures and parameterised test names show a picture by its name, not by
// the bytes of its string, which change from build to build.
inline void PrintTo(const Picture &picture, std::ostream *out) {
    *out << (picture.isNull() ? std::string("(no picture)") : picture.name.toStdString());
}
