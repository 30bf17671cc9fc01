// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/result/result_window_view.h"

#include "platform/dialog_flags.h"
#include "platform/picture_theme.h"
#include "windows/result/result_window.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The window's design in pixels (15 twips each).
constexpr QSize kClientArea{312, 241};
// The label and the button are placed in the 312 by 241 client area.
constexpr QRect kLabel{21, 31, 263, 144};
constexpr QRect kCloseButton{214, 204, 78, 26};
} // namespace

ResultWindowView::ResultWindowView(const ResultWindow &info, QWidget *owner)
    : QDialog(owner, kFixedDialogFlags), label_(new QLabel(this)), close_(new QPushButton(this)) {
    setWindowTitle(info.caption);
    setFixedSize(kClientArea);
    setAutoFillBackground(true);
    // The light grey and black stay only when the current theme offers no plain-window look.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::WindowText, Qt::black);
    if (const auto look = picture_theme::plainWindow(picture_theme::current())) {
        palette.setColor(QPalette::Window, QColor::fromRgba(look->back));
        palette.setColor(QPalette::WindowText, QColor::fromRgba(look->ink));
    }
    setPalette(palette);

    QFont bold = font();
    bold.setBold(true);
    label_->setFont(bold);
    label_->setGeometry(kLabel);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text shows any markup-like characters in the message as they are.
    label_->setTextFormat(Qt::PlainText);
    // The texts break lines with CR LF; a label wants LF alone.
    label_->setText(QString(info.message).replace(QLatin1String("\r\n"), QLatin1String("\n")));

    close_->setGeometry(kCloseButton);
    close_->setText(info.closeCaption);
    // As the default button it also takes Enter, and every click accepts the dialog.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}
