// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Read by the translation check's own test only, never built: a text that no
// translation has met yet, so the check must fail on it.
#include <QCoreApplication>

QString newText() { return QCoreApplication::translate("MainWindow", "A text nobody has translated yet"); }
