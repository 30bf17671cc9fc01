// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/score_list_address_view.h"

#include "scores/score_list_address.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The edit and the error label are children of the dialog, so Qt deletes them with it.
ScoreListAddressView::ScoreListAddressView(ScoreListAddress &dialog, QWidget *owner)
    : QDialog(owner), dialog_(dialog), edit_(new QLineEdit(dialog.address, this)), error_(new QLabel(this)) {
    setWindowTitle(dialog.caption);
    auto *column = new QVBoxLayout(this);
    auto *prompt = new QLabel(dialog.prompt, this);
    // As the buddy, the prompt label passes its mnemonic focus to the edit field.
    prompt->setBuddy(edit_);
    column->addWidget(prompt);
    edit_->setPlaceholderText(QStringLiteral("https://"));
    // The edit field is at least about 48 average characters wide in its own font.
    edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 48);
    column->addWidget(edit_);
    error_->setStyleSheet(QStringLiteral("color: #b00000"));
    // The error label stays hidden until an accept fails.
    error_->hide();
    column->addWidget(error_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to the overriding accept, which checks the address before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &ScoreListAddressView::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScoreListAddressView::reject);
    column->addWidget(buttons);
    // A fixed size lets the dialog grow when the error label appears.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void ScoreListAddressView::accept() {
    // The typed text is copied into the model before it is checked.
    dialog_.address = edit_->text();
    if (!dialog_.accept()) {
        error_->setText(dialog_.error);
        error_->show();
        // Focusing the field and selecting its text lets the user type over the rejected address
        // at once.
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    // Only a successful accept closes the dialog.
    QDialog::accept();
}
