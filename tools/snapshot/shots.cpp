// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shots.h"

#include "platform/virtual_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

void save(const QPixmap &picture, const QString &folder, const QString &name) {
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!picture.save(file))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

} // namespace

void runClock(VirtualClock &clock, int64_t ms, const std::function<void()> &afterTick) {
    for (int64_t done = 0; done < ms; done += 10) {
        clock.advance(10);
        if (afterTick)
            afterTick();
    }
}

void saveShots(QWidget &window, const QString &folder, const QString &name) {
    // The screen holds the window's pixels once the window is mapped.
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Paints what the window asked to repaint, as its next frame would.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
    save(window.screen()->grabWindow(window.winId()), folder, name + QStringLiteral("-screen"));
    save(window.grab(), folder, name);
}
