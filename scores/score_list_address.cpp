// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/score_list_address.h"

#include "game/state.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"

namespace {

// The dialog's texts in both languages (index: `language`).
struct Texts {
    const char *caption;
    const char *prompt;
    const char *notAnAddress;
    const char *notStored;
};

constexpr Texts kTexts[] = {
    {"Score list address", "The address of the score list (http:// or https://):",
     "This is not an http or https address.", "The address could not be stored."},
    {"Adresa liste rezultata", "Adresa liste rezultata (http:// ili https://):", "Ovo nije http ili https adresa.",
     "Adresa nije sacuvana."},
};

const Texts &of(int16_t language) { return kTexts[language == lang::Serbian ? 1 : 0]; }

} // namespace

ScoreListAddress::ScoreListAddress(SettingsStore &settings, int16_t language)
    : caption(QString::fromLatin1(of(language).caption)), prompt(QString::fromLatin1(of(language).prompt)),
      address(web_site::isPlaceholder(settings) ? QString() : web_site::base(settings)), settings_(settings),
      language_(language) {}

bool ScoreListAddress::accept() {
    const QString normalised = web_site::normalised(address);
    if (normalised.isEmpty()) {
        error = QString::fromLatin1(of(language_).notAnAddress);
        return false;
    }
    if (!writeAll(settings_, web_site::kSection, {{web_site::kKey, normalised}})) {
        error = QString::fromLatin1(of(language_).notStored);
        return false;
    }
    error.clear();
    return true;
}
