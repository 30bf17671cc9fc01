// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class HelpWindow;
class Clock;
class PanelCanvas;
class QPlainTextEdit;
class QPushButton;

// The help window: paints the core's pictures and frame, shows its text in a
// read-only box with a vertical scroll bar, and closes on its button.
class HelpWindowView : public QDialog {
    Q_OBJECT
public:
    HelpWindowView(HelpWindow &core, Clock &clock, QWidget *owner = nullptr);

    QPlainTextEdit *textBox() const { return text_; }
    QPushButton *closeButton() const { return close_; }
    // Brings the window in line with the core after the core changed it.
    void refresh();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitFont();

    HelpWindow &core_;
    PanelCanvas *canvas_;
    QPlainTextEdit *text_;
    QPushButton *close_;
};
