// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_window_view.h"

#include "commands/help_window.h"
#include "platform/dialog_flags.h"
#include "platform/panel_canvas.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The pointers address entries inside core.im, so they stay valid only while core lives; the view
// holds core by reference for its whole life.
std::vector<const Panel *> panelsOf(const FrmHelp &core) {
    std::vector<const Panel *> panels;
    for (const Panel &picture : core.im)
        panels.push_back(&picture);
    return panels;
}

} // namespace

HelpWindowView::HelpWindowView(FrmHelp &core, Clock &clock, QWidget *owner)
    : QDialog(owner), core_(core), canvas_(new PanelCanvas(clock, panelsOf(core), this)),
      text_(new QPlainTextEdit(canvas_)), close_(new QPushButton(core.cmdClose.caption, canvas_)) {
    // The window takes fixed dialog flags and the core's client size, so it cannot be resized away
    // from the geometry the core lays out.
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize);
    canvas_->setGeometry(rect());
    canvas_->setBackground(QColor::fromRgba(FrmHelp::kBackColor));
    canvas_->setBackdrop([this](QPainter &painter) {
        const FrameShape &shape = core_.Shape1;
        // The pen is centred on the rectangle's edge, so insetting by half the width keeps the
        // whole border inside the shape. Width 4 insets by 2 on each side, and width 3 insets by
        // 1.
        const int half = shape.borderWidth / 2;
        painter.setPen(
            QPen(QColor::fromRgba(shape.borderColor), shape.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(shape.geometry.adjusted(half, half, -half, -half));
    });

    // The box shows the lines as the core holds them, each ended by a line break.
    QString text = core.Text1.text;
    // CR LF is turned into a single LF so that each line ends with exactly one break in the box.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text_->setPlainText(text);
    text_->setReadOnly(core.Text1.readOnly);
    text_->setGeometry(core.Text1.geometry);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, QColor::fromRgba(FrmHelp::kBackColor));
    text_->setPalette(palette);
    QTextCursor caret = text_->textCursor();
    // The core's caret counts characters in the CR LF text. Removing the CRs before it maps that
    // count to the LF text, so a caret at 10 with one CR LF ahead of it becomes 9.
    caret.setPosition(static_cast<int>(core.Text1.text.left(core.Text1.caret).remove(QLatin1Char('\r')).size()));
    text_->setTextCursor(caret);
    // The caret waits at the end, but the player starts reading at the top.
    text_->verticalScrollBar()->setValue(0);

    close_->setGeometry(core.cmdClose.geometry);
    // As the default button, Close is what Enter triggers.
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    text_->setFocus();

    // The core calls back into the view to repaint; done clears this callback, so it cannot reach
    // a view that has closed.
    core.setChanged([this] { refresh(); });
    refresh();
}

void HelpWindowView::refresh() { canvas_->refresh(); }

void HelpWindowView::done(int result) {
    core_.setChanged({});
    // Timer1 is stopped when the window closes, whatever result it closes with.
    core_.Timer1->setEnabled(false);
    QDialog::done(result);
}
