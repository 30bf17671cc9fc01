// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt_host.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// What a message box looks like while it is open, as the player meets it.
struct OpenBox {
    QString title;
    int width = 0;
};

OpenBox showAndClose(const QString &title, const QString &text) {
    OpenBox seen;
    QTimer::singleShot(0, [&seen] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->frameGeometry().width()};
        box->close();
    });
    QtHost host;
    host.messageBox(title, text, Host::Buttons::Ok, Host::Icon::None);
    return seen;
}

// A window manager writes the title in a bold face between the window's icon
// and its buttons. A common one (openbox, as it comes) needs the title's width
// in the window's bold face and some 100 pixels more to show it whole.
int roomForTitle(const QString &title) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 100;
}

TEST(MessageBox, AShortMessageLeavesRoomForItsWholeTitle) {
    for (const auto &[title, text] : {std::pair{" Zandrel Redid", "Game Over"}, {" M i r b e k i", "Kraj igre"}}) {
        const OpenBox box = showAndClose(title, text);
        EXPECT_EQ(box.title, title);
        EXPECT_GE(box.width, roomForTitle(title)) << text;
    }
}

} // namespace
