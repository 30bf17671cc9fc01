// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/score_list_address/score_list_address_view.h"

#include "platform/picture_theme.h"
#include "windows/score_list_address/score_list_address.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

ScoreListAddressView::ScoreListAddressView(ScoreListAddress &dialog, QWidget *owner)
    : QDialog(owner), dialog_(dialog), edit_(new QLineEdit(dialog.address, this)), error_(new QLabel(this)) {
    setWindowTitle(dialog.caption);
    auto *column = new QVBoxLayout(this);
    auto *prompt = new QLabel(dialog.prompt, this);
    // The buddy link lets a mnemonic in the translated prompt move focus to the line edit.
    prompt->setBuddy(edit_);
    column->addWidget(prompt);
    edit_->setPlaceholderText(QStringLiteral("https://"));
    // The width is 48 average characters; for example, an average character width of 7 gives 336
    // pixels.
    edit_->setMinimumWidth(edit_->fontMetrics().averageCharWidth() * 48);
    column->addWidget(edit_);
    // Dark red is used when the current theme has no plain-window look; otherwise the theme's
    // warning colour replaces it.
    QString warning = QStringLiteral("#b00000");
    if (const auto look = picture_theme::plainWindow(picture_theme::current())) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(look->back));
        palette.setColor(QPalette::WindowText, QColor::fromRgba(look->ink));
        setPalette(palette);
        setAutoFillBackground(true);
        warning = QColor::fromRgba(look->warning).name();
    }
    error_->setStyleSheet(QStringLiteral("color: ") + warning);
    // The label stays hidden until the first refused OK, and after that it shows the latest
    // reason.
    error_->hide();
    column->addWidget(error_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ScoreListAddressView::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScoreListAddressView::reject);
    column->addWidget(buttons);
    // A fixed size constraint makes the dialog follow its content, so it grows when the error
    // label appears instead of squeezing the other widgets.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

void ScoreListAddressView::accept() {
    // The model checks and stores its own address field, so the typed text is copied into that
    // field before the model's accept runs.
    dialog_.address = edit_->text();
    if (!dialog_.accept()) {
        error_->setText(dialog_.error);
        error_->show();
        // On refusal the dialog stays open with the whole text selected, so typing replaces it.
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    QDialog::accept();
}
