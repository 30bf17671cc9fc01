// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_lines.h"
#include "utf8_text.h"

#include <QByteArray>
#include <QList>

void fillStore(MemorySettingsStore &store, const QString &firstSection, const uint8_t *data, size_t size) {
    // fromRawData wraps the input bytes without copying them, so the buffer must stay unchanged
    // until the loop ends.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QString section = firstSection;
    for (QByteArray line : bytes.split('\n')) {
        // A CRLF ending leaves '\r' on each line, so "a=b\r\n" is chopped to "a=b" and the value
        // is "b".
        if (line.endsWith('\r'))
            line.chop(1);
        // The brackets are stripped, so "[]" opens a section with an empty name.
        if (line.startsWith('[') && line.endsWith(']') && line.size() >= 2) {
            section = utf8Text(line.mid(1, line.size() - 2));
            continue;
        }
        // The first '=' splits the line, so "a=b=c" sets key "a" to "b=c" and "=x" sets an empty
        // key; empty lines and lines without '=' are skipped.
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        store.write(section, utf8Text(line.left(equals)), utf8Text(line.mid(equals + 1)));
    }
}

bool namesSection(const MemorySettingsStore &store, const QString &section) {
    // The slash keeps "Game" from matching a key such as "Gamer/x".
    const QString prefix = section + QLatin1Char('/');
    // The map is sorted, and any key starting with the prefix sorts at or after it, so checking
    // the first key not below the prefix is enough.
    const auto it = store.values.lowerBound(prefix);
    return it != store.values.cend() && it.key().startsWith(prefix);
}
