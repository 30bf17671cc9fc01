// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/panel_painter.h"

#include <QDialog>
#include <QVariantAnimation>

class Clock;
class frmHighScore;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The high-score window: paints the core's pictures and rows, hosts the name
// box, the reply box and the two buttons, and passes clicks, typing, key
// releases and closing on to the core.
class HighScoreView : public QDialog {
    Q_OBJECT
public:
    HighScoreView(frmHighScore &core, Clock &clock, QWidget *owner);
    ~HighScoreView() override;

    // Brings the widgets in line with the core.
    void refresh();

    QLineEdit *nameBox() const { return text1_; }
    QPlainTextEdit *replyBox() const { return text2_; }
    QPushButton *sendButton() const { return send_; }
    QPushButton *closeButton() const { return close_; }
    // Outside the visible area, it takes the focus from the name box on Send.
    QPushButton *focusTaker() const { return command1_; }
    const frmHighScore &core() const { return core_; }

    // Every way of closing ends here: the core writes the name back once.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyFocus();

    frmHighScore &core_;
    PanelPainter painter_;
    QLineEdit *text1_;
    QPlainTextEdit *text2_;
    QPushButton *send_;
    QPushButton *close_;
    QPushButton *command1_;   // outside the visible area; only takes the focus
    QVariantAnimation pulse_; // the send button's caption while it connects
    bool unloaded_ = false;
    int focus_ = -1;
};
