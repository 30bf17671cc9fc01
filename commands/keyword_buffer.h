// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The last characters typed over the main window and the words found in them.
class KeywordBuffer {
public:
    static constexpr int kLength = 15;

    // Fills the table with `words` in their order and empties the buffer.
    void load(const QStringList &words);
    // Takes a typed character, upper-cased, and returns the index (from 1, in
    // table order) of the first word the buffer now holds; 0 for none.
    int type(QChar c);
    void clear() { typed_.clear(); }

    const QString &typedKeys() const { return typed_; }
    const QStringList &keywords() const { return keywords_; }

private:
    QString typed_;
    QStringList keywords_;
};
