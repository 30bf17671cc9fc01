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
// Space between the button's bottom edge and the window's bottom edge.
constexpr int kButtonBottomGap = 12;
constexpr QRect kNameArea{0, 14, 280, 30};
constexpr QRect kMakersArea{0, 50, 280, 20};

} // namespace

// `frameClock_` is declared before `painter_`, so it is built first, as the painter keeps a
// reference to it. The painter runs the strip's frames on steps of 40 ms.
AboutWindowView::AboutWindowView(AboutWindow &core, QWidget *owner)
    : QDialog(owner), core_(core), painter_(*this, frameClock_, {&core.strip}, AboutWindow::kFrameQuantum),
      button_(new QPushButton(this)) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize());
    button_->setText(core.homeButtonCaption);
    // The button is centred across the window. With a client area of 280 x 133, x = (280 - 161) /
    // 2 = 59 and y = 133 - 26 - 12 = 95.
    button_->setGeometry(QRect(
        QPoint((width() - kButtonSize.width()) / 2, height() - kButtonSize.height() - kButtonBottomGap), kButtonSize));
    // With `autoDefault` off, Enter in the dialog does not press the home button.
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { core_.homeClicked(); });
    painter_.setBackground(palette().window().color(), &core.background);
    painter_.refresh();
}

// The core must be opened before the view is built, because the constructor reads the caption and
// the button's caption. `exec` blocks until the window closes.
void AboutWindowView::open(const MainWindow &main, const Services &services, QWidget *owner) {
    AboutWindow core(main, services);
    core.open();
    AboutWindowView view(core, owner);
    view.exec();
}

void AboutWindowView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // The background and the strip are painted first, so the text drawn afterwards lies on top of
    // them.
    painter_.paintBackground(painter, rect());
    painter_.paintPanels(painter, event->region());

    QFont name(QStringLiteral("MS Sans Serif"));
    name.setPointSizeF(12);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(QColor::fromRgba(picture_theme::backgroundInk(picture_theme::current())));
    painter.drawText(kNameArea, Qt::AlignCenter, core_.nameAndVersion);

    QFont makers = name;
    // The makers' line keeps the name's family and bold weight, at a smaller size.
    makers.setPointSizeF(8.25);
    painter.setFont(makers);
    painter.drawText(kMakersArea, Qt::AlignCenter, core_.graphicsCredit);
}
