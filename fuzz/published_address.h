// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Submission;
class SettingsStore;

// The address a result is published at, built from the web site the store
// names and the result: it must go to that site's "getscore.asp" and carry
// exactly the five query keys, whatever the name or the site's address hold,
// with the name coming back unchanged from its encoding.
void checkPublishedAddress(const SettingsStore &store, const Submission &submission);
