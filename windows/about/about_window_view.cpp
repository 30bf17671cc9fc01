// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/about_window_view.h"

#include "game/main_window.h"
#include "platform/dialog_flags.h"
#include "platform/picture_theme.h"
#include "windows/about/about_window.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// 2415 x 390 twips, centred near the bottom.
constexpr QSize kButtonSize{161, 26};
constexpr int kButtonBottomGap = 12;
constexpr QRect kNameArea{0, 14, 280, 30};
constexpr QRect kMakersArea{0, 50, 280, 20};

} // namespace

frmAboutView::frmAboutView(frmAbout &form, QWidget *owner)
    : QDialog(owner), form_(form), painter_(*this, frameClock_, {&form.im}, frmAbout::kFrameQuantum),
      button_(new QPushButton(this)) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(form.caption);
    setFixedSize(form.clientSize());
    button_->setText(form.SSCommand1);
    button_->setGeometry(QRect(
        QPoint((width() - kButtonSize.width()) / 2, height() - kButtonSize.height() - kButtonBottomGap), kButtonSize));
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { form_.SSCommand1_Click(); });
    painter_.setBackground(palette().window().color(), &form.background);
    painter_.refresh();
}

void frmAboutView::open(const MainWindow &main, const Services &services, QWidget *owner) {
    frmAbout form(main, services);
    form.Form_Load();
    frmAboutView view(form, owner);
    view.exec();
}

void frmAboutView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter_.paintBackground(painter, rect());
    painter_.paintPanels(painter, event->region());

    QFont name(QStringLiteral("MS Sans Serif"));
    name.setPointSizeF(12);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor::fromRgba(picture_theme::backgroundInk(picture_theme::current())));
    painter.drawText(kNameArea, Qt::AlignCenter, form_.Label1);

    QFont makers = name;
    makers.setPointSizeF(8.25);
    painter.setFont(makers);
    painter.drawText(kMakersArea, Qt::AlignCenter, form_.Label3);
}
