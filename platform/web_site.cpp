// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web_site.h"

#include "platform/host.h"
#include "platform/settings_store.h"

#include <QUrl>

namespace web_site {

QString normalised(const QString &text) {
    QString address = text.trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    const QUrl url(address, QUrl::StrictMode);
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // Only a valid http or https address with a host and without a query or fragment is kept.
    if (!url.isValid() || !web || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return address;
}

QString base(const SettingsStore &store) {
    // A missing value and an unusable one both fall back to the default.
    const QString address = normalised(store.read(kSection, kKey, kDefault));
    return address.isEmpty() ? kDefault : address;
}

bool isPlaceholder(const SettingsStore &store) { return base(store) == kDefault; }

bool askWhileUnset(const SettingsStore &store, Host &host) {
    if (isPlaceholder(store))
        host.showModal(Host::Window::ScoreListAddress);
    // The store is read again after the window, so an address set while it was open counts.
    return !isPlaceholder(store);
}

// The path is appended as given, after one slash.
QString page(const SettingsStore &store, const QString &path) { return base(store) + QLatin1Char('/') + path; }

QString host(const SettingsStore &store) { return QUrl(base(store)).host(); }

} // namespace web_site
