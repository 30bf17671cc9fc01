// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_host.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager writes the title, often in a larger bold face than the
// window's own, between the window's icon and its buttons. Qt sizes a message
// box for its text and a bare title, so a short message cut its own title
// short; the box is widened to show it whole.
void makeRoomForTitle(QMessageBox &box) {
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int title = metrics.horizontalAdvance(box.windowTitle()) * 5 / 4;
    // The icon and three buttons, each about a line and a half square.
    const int frameControls = 4 * metrics.height() * 3 / 2;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = title + frameControls - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

Host::Answer QtHost::messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) {
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner_);
    makeRoomForTitle(box);
    const int chosen = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return chosen == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtHost::showModal(Window window) {
    const auto it = openers_.constFind(window);
    if (it != openers_.constEnd())
        (*it)(owner_);
}
