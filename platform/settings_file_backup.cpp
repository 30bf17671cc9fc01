// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/settings_file_backup.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace settings_file_backup {
namespace {

bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// A section's name as the INI writer spells it in its header, so the headers
// of a file it wrote itself always count as found.
QByteArray headerSpelling(const QString &section) {
    QByteArray spelled;
    for (const QChar c : section) {
        const char16_t u = c.unicode();
        if (isAsciiLetterOrDigit(u) || u == u'_' || u == u'-' || u == u'.')
            spelled += static_cast<char>(u);
        else if (u <= 0xFF)
            spelled += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            spelled += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    // Plain "General" names the keys outside every section.
    return spelled.compare("general", Qt::CaseInsensitive) == 0 ? QByteArray("%General") : spelled;
}

// The section headers as the text spells them: every line that begins with
// "[", up to its "]". "[General]" holds the keys outside every section.
QList<QByteArray> headers(QByteArray text) {
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    QList<QByteArray> found;
    for (const QByteArray &line : text.replace('\r', '\n').split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.startsWith('['))
            continue;
        const qsizetype close = trimmed.indexOf(']');
        const QByteArray name = (close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1)).trimmed();
        if (name.compare("general", Qt::CaseInsensitive) != 0)
            found << name;
    }
    return found;
}

// Read apart from the store, from a copy: a QSettings over the file itself
// would share the store's reading of it and the writes waiting in it.
bool readsWhole(const QByteArray &text) {
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString copyName = scratch.filePath(QStringLiteral("settings.ini"));
    QFile copy(copyName);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(text) != text.size())
        return false;
    copy.close();
    const QSettings reading(copyName, QSettings::IniFormat);
    QSet<QByteArray> sections;
    for (const QString &key : reading.allKeys()) {
        const qsizetype slash = key.indexOf(u'/');
        if (slash >= 0)
            sections.insert(headerSpelling(key.left(slash)));
    }
    // Reading every key has met every line it could not make sense of.
    if (reading.status() != QSettings::NoError)
        return false;
    for (const QByteArray &header : headers(text)) {
        if (!sections.contains(header))
            return false;
    }
    return true;
}

QString backupName(const QString &file, int number) {
    return file + QStringLiteral(".bak") + (number > 1 ? QString::number(number) : QString());
}

bool keepBeside(const QString &file, const QByteArray &text) {
    for (int number = 1;; ++number) {
        QFile copy(backupName(file, number));
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (copy.exists())
                continue;
            return false;
        }
        if (copy.write(text) == text.size() && copy.flush())
            return true;
        // Half a copy is no copy.
        copy.remove();
        return false;
    }
}

} // namespace

bool keepUnlessReadWhole(const QString &file) {
    QFile current(file);
    // No file yet holds nothing to lose; one that is there but cannot be read
    // is not written over unseen.
    if (!current.open(QIODevice::ReadOnly))
        return !current.exists();
    const QByteArray text = current.readAll();
    return readsWhole(text) || keepBeside(file, text);
}

} // namespace settings_file_backup
