// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class ScoreListAddress;
class QLabel;
class QLineEdit;

// The score list's address dialog: a line to type the address in, a line
// that says why an address was refused, OK and Cancel. OK closes it only
// once the address is stored.
class ScoreListAddressView : public QDialog {
    Q_OBJECT
public:
    ScoreListAddressView(ScoreListAddress &dialog, QWidget *owner);

    QLineEdit *addressEdit() const { return edit_; }
    QLabel *errorLabel() const { return error_; }

    void accept() override;

private:
    ScoreListAddress &dialog_;
    QLineEdit *edit_;
    QLabel *error_;
};
