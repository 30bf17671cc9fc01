// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/submission.h"

#include "game/state.h"
#include "platform/build_version.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"
#include "protocol/score_protocol.h"

#include <QUrl>

// For example, 2, 0, 7 gives 20000 + 0 + 7 = 20007.
int versionNumber(int major, int minor, int revision) { return major * 10000 + minor * 100 + revision; }

int programVersion() {
    const BuildVersion version = buildVersion();
    return versionNumber(version.major, version.minor, version.revision);
}

QString submissionAddress(const SettingsStore &store, int version, const Submission &submission) {
    using namespace ScoreProtocol;
    // An empty name is sent as AnonymousName.
    const QString name = submission.name.isEmpty() ? QLatin1String(AnonymousName) : submission.name;
    // Any language other than lang::Serbian is sent as English.
    const char *language = submission.language == lang::Serbian ? LanguageSerbian : LanguageEnglish;
    const auto pair = [](const char *key, const QString &value) {
        return QLatin1String(key) + QLatin1Char('=') + value;
    };
    // The name is the only value that is percent-encoded; the version, the numbers and the
    // language code are written by the program.
    const QStringList query{
        pair(KeyVersion, QString::number(version)),   pair(KeyName, QString::fromLatin1(QUrl::toPercentEncoding(name))),
        pair(KeyScore, numberText(submission.score)), pair(KeyGame, numberText(submission.game)),
        pair(KeyLanguage, QLatin1String(language)),
    };
    // The query is the submit page, then '?', then key=value pairs joined by '&'.
    return web_site::page(store, QLatin1String(SubmitPath)) + QLatin1Char('?') + query.join(QLatin1Char('&'));
}
