// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/score_list_address/score_list_address.h"

#include "platform/settings_store.h"
#include "platform/web_site.h"

#include <QCoreApplication>

// The address field starts empty when web_site::isPlaceholder reports that the stored site is the
// placeholder, and otherwise starts with web_site::base.
ScoreListAddress::ScoreListAddress(SettingsStore &settings)
    : caption(QCoreApplication::translate("ScoreListAddress", "Score list address")),
      prompt(QCoreApplication::translate("ScoreListAddress", "The address of the score list (http:// or https://):")),
      address(web_site::isPlaceholder(settings) ? QString() : web_site::base(settings)), settings_(settings) {}

bool ScoreListAddress::accept() {
    // web_site::normalised returns an empty string for input it refuses, so that empty result is
    // the only sign of a bad address here.
    const QString normalised = web_site::normalised(address);
    if (normalised.isEmpty()) {
        error = QCoreApplication::translate("ScoreListAddress", "This is not an http or https address.");
        return false;
    }
    // The write happens only after the check passes, so a refused address never reaches the
    // settings.
    if (!writeAll(settings_, web_site::kSection, {{web_site::kKey, normalised}})) {
        error = QCoreApplication::translate("ScoreListAddress", "The address could not be stored.");
        return false;
    }
    // Clearing the reason keeps error empty after an accepted OK.
    error.clear();
    return true;
}
