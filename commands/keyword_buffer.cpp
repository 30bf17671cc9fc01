// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keyword_buffer.h"

// Keeps at most kLength characters: at 15 the oldest is dropped, leaving 14 plus the new one.
void KeywordBuffer::load(const QStringList &words) {
    keywords_ = words;
    typed_.clear();
}

int KeywordBuffer::type(QChar c) {
    if (typed_.size() >= kLength)
        typed_ = typed_.right(kLength - 1);
    typed_ += c.toUpper();
    for (int i = 0; i < keywords_.size(); ++i) {
        // A word matches anywhere in the buffer, not only at its end.
        if (typed_.contains(keywords_[i]))
            return i + 1;
    }
    return 0;
}
