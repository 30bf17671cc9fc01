// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"

#include "platform/settings_store.h"

#include <QUrl>

namespace web_site {

QString base(const SettingsStore &store) {
    QString text = store.read(kSection, kKey, kDefault).trimmed();
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return kDefault;
    return text;
}

QString page(const SettingsStore &store, const QString &path) { return base(store) + QLatin1Char('/') + path; }

QString host(const SettingsStore &store) { return QUrl(base(store)).host(); }

} // namespace web_site
