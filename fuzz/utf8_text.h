// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// UTF-8 bytes as text, every character kept: QString::fromUtf8 and a plain
// decoder drop a byte order mark at the start, which in a name is a
// character like any other. `valid`, where given, tells whether the bytes
// were UTF-8 throughout.
inline QString utf8Text(const QByteArray &bytes, bool *valid = nullptr) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

// The text as a reader of its UTF-8 gets it back: a lone surrogate, which
// UTF-8 cannot carry, comes back as a replacement character; everything
// else, a byte order mark at the start too, comes back unchanged.
inline QString throughUtf8(const QString &text) { return utf8Text(text.toUtf8()); }
