// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/greeting/greeting_window_view.h"

#include "platform/dialog_flags.h"
#include "windows/greeting/greeting_window.h"

#include <QKeyEvent>
#include <QPainter>

frmGangView::frmGangView(frmGang &form, QWidget *owner)
    : QDialog(owner), form_(form), painter_(*this, frameClock_, {}) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(form.caption);
    setFixedSize(form.clientSize());
    setAttribute(Qt::WA_OpaquePaintEvent);
    painter_.setBackground(palette().window().color(), &form.background);
    form_.setCloseRequested([this] { done(Accepted); });
    form_.setChanged([this] { refresh(); });
}

void frmGangView::open(const Services &services, QWidget *owner) {
    frmGang form(services);
    frmGangView view(form, owner);
    form.Form_Load();
    view.refresh();
    view.exec();
}

void frmGangView::refresh() { painter_.refresh(); }

// Every way of closing (a click, a key, the close box, Escape) passes here.
void frmGangView::done(int result) {
    form_.Form_Unload();
    QDialog::done(result);
}

void frmGangView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter_.paintBackground(painter, rect());
}

void frmGangView::mousePressEvent(QMouseEvent *) { form_.Form_Click(); }

void frmGangView::keyPressEvent(QKeyEvent *event) {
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
        form_.Form_KeyPress();
    }
}
