// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings as a settings file of any bytes leaves them: the
// walk speed and the dance time within the range the speed window offers,
// the options, and the web site's address. Whatever is read is stored again
// in a form that reads back the same, and the address always leads to an
// http(s) site with a host.

#include "fuzz_check.h"
#include "platform/game_settings.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"
#include "published_address.h"
#include "scores/submission.h"
#include "settings_lines.h"
#include "windows/score_list_address/score_list_address.h"

#include <QUrl>

namespace {

void checkTimings(const SettingsStore &store) {
    using namespace game_settings;
    const int32_t walk = read(store, kWalkSpeed);
    const int32_t dance = read(store, kDanceTime);
    FUZZ_CHECK(walk >= kWalkSpeed.minimum && walk <= kWalkSpeed.maximum);
    FUZZ_CHECK(dance >= kDanceTime.minimum && dance <= kDanceTime.maximum);

    MemorySettingsStore again;
    const Timings kept = storeTimings(again, walk, dance);
    FUZZ_CHECK(kept.walk == walk && kept.dance == dance);
    FUZZ_CHECK(read(again, kWalkSpeed) == walk && read(again, kDanceTime) == dance);
}

void checkOptions(const SettingsStore &store) {
    for (const QString &key : {game_settings::kFootprints, game_settings::kSoundEffects}) {
        const bool on = readBool(store, game_settings::kSection, key, true);
        MemorySettingsStore again;
        writeBool(again, game_settings::kSection, key, on);
        FUZZ_CHECK(readBool(again, game_settings::kSection, key, !on) == on);
    }
}

void checkWebSite(const SettingsStore &store) {
    const QString base = web_site::base(store);
    FUZZ_CHECK(base == web_site::kDefault || web_site::normalised(base) == base);
    FUZZ_CHECK(!web_site::host(store).isEmpty());
    const QUrl url(base, QUrl::StrictMode);
    FUZZ_CHECK(url.isValid() && url.host() == web_site::host(store));

    // What the player typed is kept as it is read back.
    const QString stored = store.read(web_site::kSection, web_site::kKey, QString());
    const QString normalised = web_site::normalised(stored);
    FUZZ_CHECK(web_site::normalised(normalised) == normalised);
    MemorySettingsStore again;
    ScoreListAddress window(again);
    window.address = stored;
    FUZZ_CHECK(window.accept() == !normalised.isEmpty());
    if (!normalised.isEmpty())
        FUZZ_CHECK(web_site::base(again) == normalised);

    for (const char *name : {"", "Pera", "a&s=999999&b=#c d"})
        checkPublishedAddress(store, Submission{QString::fromUtf8(name), 1234, 86401234, 0});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    MemorySettingsStore store;
    fillStore(store, game_settings::kSection, data, size);
    checkTimings(store);
    checkOptions(store);
    checkWebSite(store);
    return 0;
}
