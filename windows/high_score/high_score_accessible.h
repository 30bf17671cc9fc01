// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/painted_accessible.h"

#include <QAccessibleWidget>

class HighScoreWindowView;

// What assistive technology is told about the high-score window: its
// controls, and the painted table as a list of the eight ranks ("Rank 1:
// Jelena, 5000"). The button that only takes the focus from the name box
// stands outside the window and is no control of the player's: it is left out.
class HighScoreAccessible : public QAccessibleWidget {
public:
    explicit HighScoreAccessible(HighScoreWindowView *view);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // Makes every high-score window speak through this interface; call before it opens.
    static void install();
    // Tells a listening screen reader of the rows that changed in `view`.
    static void announceChanges(HighScoreWindowView *view);

private:
    QList<QWidget *> controls() const;

    HighScoreWindowView *view_;
    PaintedItems table_; // the list of the ranks
};
