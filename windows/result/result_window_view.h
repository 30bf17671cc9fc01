// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class ResultWindow;
class QLabel;
class QPushButton;

// The result window: the score list's verdict in one wrapping label and a
// button that closes it.
class ResultWindowView : public QDialog {
    Q_OBJECT
public:
    ResultWindowView(const ResultWindow &info, QWidget *owner);

    QLabel *label() const { return label_; }
    QPushButton *closeButton() const { return close_; }

private:
    QLabel *label_;
    QPushButton *close_;
};
