// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "published_address.h"

#include "fuzz_check.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"
#include "protocol/score_protocol.h"
#include "scores/submission.h"
#include "utf8_text.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

void checkPublishedAddress(const SettingsStore &store, const Submission &submission) {
    using namespace ScoreProtocol;
    // The address is built from the site the store names, the program's version and the result,
    // then parsed below as a URL.
    const QString address = submissionAddress(store, programVersion(), submission);
    // Read the way the web client reads it.
    const QUrl url(address);
    FUZZ_CHECK(url.isValid());
    FUZZ_CHECK(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    FUZZ_CHECK(url.host() == web_site::host(store));
    FUZZ_CHECK(url.path().endsWith(QLatin1Char('/') + QLatin1String(SubmitPath)));
    FUZZ_CHECK(!url.hasFragment());

    // The query is split at '&' while still percent-encoded, so an '&' or '=' inside a name such
    // as "a&s=999999&b=#c d" must arrive encoded, or the count of five pairs fails.
    const QList<QByteArray> pairs = url.query(QUrl::FullyEncoded).toLatin1().split('&');
    const char *keys[] = {KeyVersion, KeyName, KeyScore, KeyGame, KeyLanguage};
    FUZZ_CHECK(pairs.size() == 5);
    QList<QByteArray> values;
    // The keys must come in this exact order; each value is percent-decoded after its "key="
    // prefix.
    for (int i = 0; i < 5; ++i) {
        const QByteArray key = QByteArray(keys[i]) + '=';
        FUZZ_CHECK(pairs[i].startsWith(key));
        values.append(QByteArray::fromPercentEncoding(pairs[i].mid(key.size())));
    }
    // An empty name goes out as AnonymousName, so that is what must come back.
    const QString name = submission.name.isEmpty() ? QLatin1String(AnonymousName) : submission.name;
    // Text that UTF-8 cannot carry (a lone surrogate) goes out as a replacement character.
    FUZZ_CHECK(utf8Text(values[1]) == throughUtf8(name));
    FUZZ_CHECK(values[2] == numberText(submission.score).toLatin1());
    FUZZ_CHECK(values[3] == numberText(submission.game).toLatin1());
    // Language 1 reads as Serbian; any other value, 0 included, reads as English.
    FUZZ_CHECK(values[4] == (submission.language == 1 ? LanguageSerbian : LanguageEnglish));
}
