// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/fakes.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// The bytes of a settings file as a hand edit may leave it: "[Section]" lines
// open a section, "key=value" lines set a key of the open one (everything
// after the first "=" up to the line's end is the value, read as UTF-8, a
// byte order mark at its start kept as a character).
// Keys before the first section line go to `firstSection`. The values land
// in a store kept in memory, so no file is touched.
void fillStore(MemorySettingsStore &store, const QString &firstSection, const uint8_t *data, size_t size);

// Whether the store holds any key of the section.
bool namesSection(const MemorySettingsStore &store, const QString &section);
