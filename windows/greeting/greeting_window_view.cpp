// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/greeting/greeting_window_view.h"

#include "platform/dialog_flags.h"
#include "windows/greeting/greeting_window.h"

#include <QKeyEvent>
#include <QPainter>

GreetingWindowView::GreetingWindowView(GreetingWindow &core, QWidget *owner)
    : QDialog(owner), core_(core), painter_(*this, frameClock_, {}) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    painter_.setBackground(palette().window().color(), &core.background);
    core_.setCloseRequested([this] { done(Accepted); });
    core_.setChanged([this] { refresh(); });
}

void GreetingWindowView::open(const Services &services, QWidget *owner) {
    GreetingWindow core(services);
    GreetingWindowView view(core, owner);
    core.open();
    view.refresh();
    view.exec();
}

void GreetingWindowView::refresh() { painter_.refresh(); }

// Every way of closing (a click, a key, the close box, Escape) passes here.
void GreetingWindowView::done(int result) {
    core_.close();
    QDialog::done(result);
}

void GreetingWindowView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter_.paintBackground(painter, rect());
}

void GreetingWindowView::mousePressEvent(QMouseEvent *) { core_.clicked(); }

void GreetingWindowView::keyPressEvent(QKeyEvent *event) {
    // A modifier alone is no key press yet: Alt on its way to Alt+Tab, say.
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        QDialog::keyPressEvent(event);
        return;
    default:
        core_.keyPressed();
    }
}
