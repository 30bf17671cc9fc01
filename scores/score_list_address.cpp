// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/score_list_address.h"

#include "platform/bilingual.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"

namespace {

// The dialog's texts, English and Serbian side by side.
constexpr Bilingual kCaption{"Score list address", "Adresa liste rezultata"};
// The prompt names the two schemes that accept allows, through web_site::normalised.
constexpr Bilingual kPrompt{"The address of the score list (http:// or https://):",
                            "Adresa liste rezultata (http:// ili https://):"};
constexpr Bilingual kNotAnAddress{"This is not an http or https address.", "Ovo nije http ili https adresa."};
constexpr Bilingual kNotStored{"The address could not be stored.", "Adresa nije sacuvana."};

} // namespace

// A placeholder address in the store opens the field empty; otherwise the field starts with the
// stored base address.
ScoreListAddress::ScoreListAddress(SettingsStore &settings, int16_t language)
    : caption(kCaption.in(language)), prompt(kPrompt.in(language)),
      address(web_site::isPlaceholder(settings) ? QString() : web_site::base(settings)), settings_(settings),
      language_(language) {}

bool ScoreListAddress::accept() {
    // An empty normalised result is taken to mean the text is not an http or https address.
    const QString normalised = web_site::normalised(address);
    if (normalised.isEmpty()) {
        error = kNotAnAddress.in(language_);
        return false;
    }
    // The normalised form is stored, not the text as typed.
    if (!writeAll(settings_, web_site::kSection, {{web_site::kKey, normalised}})) {
        error = kNotStored.in(language_);
        return false;
    }
    // A successful accept clears the message left by an earlier failure.
    error.clear();
    return true;
}
