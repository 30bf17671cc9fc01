// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The INI reader behind the store runs everything after an unclosed quote
// into one value and passes over lines it cannot make sense of. A file written
// back from such a reading would lose whatever was not taken in: the slots,
// the hall of fame and the settings behind a stray quote of a hand edit.
namespace settings_file_backup {

// Before the file is written back: unless the reader takes it in whole, keeps
// it as it is beside it, as "<file>.bak", or "<file>.bak2" and on when that is
// taken, so a copy once kept is never replaced. False when a copy was needed
// and could not be made.
bool keepUnlessReadWhole(const QString &file);

} // namespace settings_file_backup
