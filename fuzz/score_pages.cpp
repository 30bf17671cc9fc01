// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list pages rendered from rows of any names and dates, as a database
// that someone else also writes to might hold them: the page is UTF-8, no
// name or date adds markup of its own, and every name reads back unchanged
// from its cell.
//
// Input: one row a line, "name<TAB>score<TAB>date". A name starting with the
// byte 0x01 is taken as UTF-16 (little-endian) instead of UTF-8, so that
// names with lone surrogates come too.

#include "score_pages.h"
#include "fuzz_check.h"
#include "protocol/score_protocol.h"
#include "utf8_text.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace {

QString textOf(const QByteArray &bytes) {
    if (!bytes.startsWith('\x01'))
        return utf8Text(bytes);
    QString text;
    for (qsizetype i = 1; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8));
    return text;
}

QList<ListedScore> rowsOf(const uint8_t *data, size_t size) {
    QList<ListedScore> rows;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &line : bytes.split('\n')) {
        if (rows.size() == ScoreProtocol::ListedPlaces)
            break;
        const QList<QByteArray> fields = line.split('\t');
        ListedScore row;
        row.name = textOf(fields.value(0));
        row.score = fields.value(1).toInt();
        row.submittedAt = textOf(fields.value(2));
        rows.append(row);
    }
    return rows;
}

QString unescaped(QString text) {
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    return text.replace(QLatin1String("&amp;"), QLatin1String("&"));
}

void checkPage(const QList<ListedScore> &rows, ScorePages::Language language) {
    const QByteArray page = ScorePages::highScores(rows, language);
    bool valid = false;
    const QString text = utf8Text(page, &valid);
    FUZZ_CHECK(valid);

    // The same page without any name or date: every bracket and quote of
    // markup must come from the page itself.
    QList<ListedScore> blank = rows;
    for (ListedScore &row : blank) {
        row.name.clear();
        row.submittedAt.clear();
    }
    const QByteArray markup = ScorePages::highScores(blank, language);
    for (char c : {'<', '>', '"', '\''})
        FUZZ_CHECK(page.count(c) == markup.count(c));

    const QLatin1String cell("<td class=\"name\">");
    qsizetype at = 0;
    for (const ListedScore &row : rows) {
        at = text.indexOf(cell, at);
        FUZZ_CHECK(at >= 0);
        at += cell.size();
        const qsizetype end = text.indexOf(QLatin1String("</td>"), at);
        FUZZ_CHECK(end >= 0);
        // A lone surrogate cannot go out as UTF-8; it comes back replaced.
        FUZZ_CHECK(unescaped(text.mid(at, end - at)) == throughUtf8(row.name));
        at = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QList<ListedScore> rows = rowsOf(data, size);
    checkPage(rows, ScorePages::Language::English);
    checkPage(rows, ScorePages::Language::Serbian);
    return 0;
}
