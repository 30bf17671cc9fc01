// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/help/help_window_view.h"

#include "platform/dialog_flags.h"
#include "platform/panel_canvas.h"
#include "platform/picture_theme.h"
#include "windows/help/help_window.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// The smallest font the help is still read in.
constexpr qreal kSmallestPoints = 6.5;
constexpr qreal kPointStep = 0.25;

qreal widestLine(const QStringList &lines, const QFont &font, const QWidget *box) {
    const QFontMetricsF metrics(font, box);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

std::vector<const Panel *> panelsOf(const HelpWindow &core) {
    std::vector<const Panel *> panels;
    for (const Panel &picture : core.chickenPictures)
        panels.push_back(&picture);
    return panels;
}

} // namespace

HelpWindowView::HelpWindowView(HelpWindow &core, Clock &clock, QWidget *owner)
    : QDialog(owner), core_(core), canvas_(new PanelCanvas(clock, panelsOf(core), this)),
      text_(new QPlainTextEdit(canvas_)), close_(new QPushButton(core.closeButton.caption, canvas_)) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize);
    canvas_->setGeometry(rect());
    const auto look = picture_theme::plainWindow(picture_theme::current());
    const QColor back = QColor::fromRgba(look ? look->back : HelpWindow::kBackColor);
    canvas_->setBackground(back);
    canvas_->setBackdrop([this](QPainter &painter) {
        const FrameShape &shape = core_.textFrame;
        const int half = shape.borderWidth / 2;
        painter.setPen(
            QPen(QColor::fromRgba(shape.borderColor), shape.borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(shape.geometry.adjusted(half, half, -half, -half));
    });

    // The box shows the lines as the core holds them, each ended by a line break.
    QString text = core.textBox.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text_->setPlainText(text);
    text_->setReadOnly(core.textBox.readOnly);
    text_->setGeometry(core.textBox.geometry);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, back);
    if (look)
        palette.setColor(QPalette::Text, QColor::fromRgba(look->ink));
    text_->setPalette(palette);
    QTextCursor caret = text_->textCursor();
    caret.setPosition(static_cast<int>(core.textBox.text.left(core.textBox.caret).remove(QLatin1Char('\r')).size()));
    text_->setTextCursor(caret);
    // The caret waits at the end, but the player starts reading at the top.
    text_->verticalScrollBar()->setValue(0);

    close_->setGeometry(core.closeButton.geometry);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    text_->setFocus();

    core.setChanged([this] { refresh(); });
    refresh();
}

void HelpWindowView::refresh() { canvas_->refresh(); }

void HelpWindowView::showEvent(QShowEvent *event) {
    // The box has its final size, scroll bar included, only once it is laid out for showing.
    fitFont();
    QDialog::showEvent(event);
}

// Every line as written fits the box on one line: the box takes the largest
// font, no larger than the desktop's, that holds the widest line, and narrows
// its letters before it makes them smaller.
void HelpWindowView::fitFont() {
    const QStringList lines = text_->toPlainText().split(QLatin1Char('\n'));
    // One pixel spare, for the rounding between the measure and the layout.
    const qreal room = text_->viewport()->width() - 2 * text_->document()->documentMargin() - 1;
    QFont fitted = text_->font();
    const qreal largest = QFontInfo(fitted).pointSizeF();
    for (qreal points = largest; points > kSmallestPoints - kPointStep / 2; points -= kPointStep) {
        fitted.setPointSizeF(points);
        for (int stretch : {int(QFont::Unstretched), int(QFont::SemiCondensed)}) {
            fitted.setStretch(stretch);
            if (widestLine(lines, fitted, text_) <= room) {
                text_->setFont(fitted);
                return;
            }
        }
    }
    // Nothing fits (a very wide desktop font): the smallest, narrowed, wraps what it must.
    text_->setFont(fitted);
}

void HelpWindowView::done(int result) {
    core_.setChanged({});
    core_.startTimer->setEnabled(false);
    QDialog::done(result);
}
