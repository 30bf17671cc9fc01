// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The query of a submission as any client may send it to the score server:
// a result that is taken keeps every rule of the list (a name of at most 24
// characters without control characters, a score above 0, a known
// language), and sent again in the game's own encoding it reads back the same.

#include "fuzz_check.h"
#include "protocol/score_protocol.h"
#include "submission.h"
#include "utf8_text.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace {

void checkTaken(const Submission &s) {
    FUZZ_CHECK(!s.name.isEmpty());
    FUZZ_CHECK(s.name.toUcs4().size() <= MaximumNameLength);
    // Whole characters only: the name goes into the database and the pages as UTF-8.
    bool valid = false;
    FUZZ_CHECK(utf8Text(s.name.toUtf8(), &valid) == s.name && valid);
    for (QChar c : s.name)
        FUZZ_CHECK(c.category() != QChar::Other_Control);
    FUZZ_CHECK(s.score > 0);
    FUZZ_CHECK(s.language == QLatin1String(ScoreProtocol::LanguageEnglish) ||
               s.language == QLatin1String(ScoreProtocol::LanguageSerbian));
}

// The query as the game writes it: the name percent-encoded, the numbers in decimal.
QByteArray queryOf(const Submission &s) {
    using namespace ScoreProtocol;
    return QByteArray(KeyVersion) + '=' + QByteArray::number(s.version) + '&' + KeyName + '=' +
           s.name.toUtf8().toPercentEncoding() + '&' + KeyScore + '=' + QByteArray::number(s.score) + '&' + KeyGame +
           '=' + QByteArray::number(s.game) + '&' + KeyLanguage + '=' + s.language.toLatin1();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray query(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Submission> taken = parseSubmission(query);
    if (!taken)
        return 0;
    checkTaken(*taken);

    const std::optional<Submission> again = parseSubmission(queryOf(*taken));
    FUZZ_CHECK(again);
    FUZZ_CHECK(again->name == taken->name);
    FUZZ_CHECK(again->score == taken->score && again->game == taken->game && again->version == taken->version);
    FUZZ_CHECK(again->language == taken->language);
    return 0;
}
