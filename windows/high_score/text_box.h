// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

// A text box of a window as its core sees it: the text, whether it shows,
// where, and how many characters it takes (0: no limit).
struct TextBox {
    QString text;
    bool visible = false;
    QRect geometry;
    int maxLength = 0;
};
