// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop_browser.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopBrowser::open(const QString &address) { QDesktopServices::openUrl(QUrl(address)); }
