// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"

#include <QDialog>
#include <QVariantAnimation>

class Clock;
class HighScoreWindow;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The high-score window: paints the core's pictures and rows, hosts the name
// box, the reply box and the two buttons, and passes clicks, typing, key
// releases and closing on to the core.
class HighScoreWindowView : public QDialog {
    Q_OBJECT
public:
    HighScoreWindowView(HighScoreWindow &core, Clock &clock, QWidget *owner);
    ~HighScoreWindowView() override;

    // Brings the widgets in line with the core.
    void refresh();

    QLineEdit *nameBox() const { return nameBox_; }
    QPlainTextEdit *replyBox() const { return replyBox_; }
    QPushButton *sendButton() const { return send_; }
    QPushButton *closeButton() const { return close_; }
    // Outside the visible area, it takes the focus from the name box on Send.
    QPushButton *focusTaker() const { return focusHolder_; }
    const HighScoreWindow &core() const { return core_; }

    // Every way of closing ends here: the core writes the name back once.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFocus();

    HighScoreWindow &core_;
    PanelPainter painter_;
    QLineEdit *nameBox_;
    QPlainTextEdit *replyBox_;
    QPushButton *send_;
    QPushButton *close_;
    QPushButton *focusHolder_; // outside the visible area; only takes the focus
    QVariantAnimation pulse_;  // the send button's caption while it connects
    bool unloaded_ = false;
    int focus_ = -1;
};
