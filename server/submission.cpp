// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "submission.h"

#include "protocol/score_protocol.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <limits>

namespace {

// A whole number in decimal: an optional minus, then digits only, within
// the signed 32-bit range.
std::optional<int32_t> wholeNumber(const QByteArray &text) {
    const qsizetype digitsFrom = text.startsWith('-') ? 1 : 0;
    if (text.size() == digitsFrom || text.size() > 16)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<QString> utf8Text(const QByteArray &bytes) {
    // A byte order mark at the start is a character of the name like any
    // other: dropped, the name would no longer be the one the player sent.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isBlank(const QString &text) {
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool holdsControlCharacter(const QString &text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

std::optional<QString> playerName(const QByteArray &decoded) {
    std::optional<QString> name = utf8Text(decoded);
    if (!name)
        return std::nullopt;
    if (isBlank(*name))
        return QString::fromLatin1(ScoreProtocol::AnonymousName);
    // Characters, not UTF-16 units: a letter outside the basic plane counts once.
    if (name->toUcs4().size() > MaximumNameLength || holdsControlCharacter(*name))
        return std::nullopt;
    return name;
}

} // namespace

std::optional<Submission> parseSubmission(const QByteArray &encodedQuery) {
    QHash<QByteArray, QByteArray> values;
    for (const QByteArray &pair : encodedQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = QByteArray::fromPercentEncoding(equals < 0 ? pair : pair.left(equals));
        const QByteArray value = equals < 0 ? QByteArray() : QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        if (values.contains(key))
            return std::nullopt;
        values.insert(key, value);
    }

    const QByteArray keys[] = {ScoreProtocol::KeyVersion, ScoreProtocol::KeyName, ScoreProtocol::KeyScore,
                               ScoreProtocol::KeyGame, ScoreProtocol::KeyLanguage};
    for (const QByteArray &key : keys) {
        if (!values.contains(key))
            return std::nullopt;
    }

    const std::optional<QString> name = playerName(values.value(ScoreProtocol::KeyName));
    const std::optional<int32_t> score = wholeNumber(values.value(ScoreProtocol::KeyScore));
    const std::optional<int32_t> game = wholeNumber(values.value(ScoreProtocol::KeyGame));
    const std::optional<int32_t> version = wholeNumber(values.value(ScoreProtocol::KeyVersion));
    const QByteArray language = values.value(ScoreProtocol::KeyLanguage);
    // A score of 0 is a game with no result: there is nothing to list.
    if (!name || !score || *score <= 0 || !game || !version)
        return std::nullopt;
    if (language != ScoreProtocol::LanguageEnglish && language != ScoreProtocol::LanguageSerbian)
        return std::nullopt;

    return Submission{*name, *score, *game, *version, QString::fromLatin1(language)};
}
