// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/high_score/high_score_window_view.h"

#include "platform/dialog_flags.h"
#include "scores/high_score_texts.h"
#include "windows/high_score/high_score_accessible.h"
#include "windows/high_score/high_score_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor kGrey(0xc0, 0xc0, 0xc0);

QPushButton *plainButton(QWidget *parent) {
    auto *button = new QPushButton(parent);
    // Enter in the name box means nothing: no button is the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A caption longer than its button (the Serbian one, say) gets a smaller font
// rather than losing its ends.
void fitCaption(QPushButton *button, const QString &caption, const QFont &font) {
    constexpr int kPadding = 12;
    constexpr qreal kSmallest = 6;
    QFont fitted = font;
    while (QFontMetricsF(fitted).horizontalAdvance(caption) > button->width() - kPadding &&
           fitted.pointSizeF() > kSmallest)
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    button->setFont(fitted);
    button->setText(caption);
}

// The rows: the buttons are widgets of their own.
std::vector<const Panel *> rowsOf(const frmHighScore &core) {
    std::vector<const Panel *> rows;
    for (int r = 0; r < kHallRanks; ++r)
        rows.insert(rows.end(), {&core.ImageX[r], &core.lblName[r], &core.lblScore[r]});
    return rows;
}

} // namespace

HighScoreView::HighScoreView(frmHighScore &core, Clock &clock, QWidget *owner)
    : QDialog(owner, kFixedDialogFlags), core_(core), painter_(*this, clock, rowsOf(core)), text1_(new QLineEdit(this)),
      text2_(new QPlainTextEdit(this)), send_(plainButton(this)), close_(plainButton(this)),
      command1_(plainButton(this)) {
    HighScoreAccessible::install();
    setFixedSize(core_.clientSize);
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    painter_.setBackground(kGrey, &core_.background);
    painter_.setCaptionFont(bold);
    text1_->setFont(bold);
    text1_->setMaxLength(core_.Text1.maxLength);
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString &text) {
        core_.Text1_Change(text);
        // The box shows the name as it will be kept.
        if (core_.Text1.text != text)
            text1_->setText(core_.Text1.text);
    });

    text2_->setReadOnly(true);
    text2_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text2_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    command1_->setText(QStringLiteral("Command1"));
    command1_->setGeometry(-200, -200, 80, 26);
    // Taken by the game alone: Tab passes it by, as it shows nowhere.
    command1_->setFocusPolicy(Qt::ClickFocus);
    text1_->setAccessibleName(high_score_texts::nameBox());

    connect(send_, &QPushButton::clicked, this, [this] {
        core_.cmdSend_Click();
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // The window sees key releases before its controls do.
    for (QWidget *child :
         {static_cast<QWidget *>(text1_), static_cast<QWidget *>(text2_), static_cast<QWidget *>(send_),
          static_cast<QWidget *>(close_), static_cast<QWidget *>(command1_)})
        child->installEventFilter(this);

    pulse_.setStartValue(0.0);
    pulse_.setEndValue(1.0);
    pulse_.setDuration(900);
    pulse_.setLoopCount(-1);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal t = value.toReal();
        const int shade = int(160 * (t < 0.5 ? t * 2 : (1 - t) * 2));
        send_->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1);").arg(shade));
    });

    core_.publication.setChanged([this] { refresh(); });
    refresh();
    applyFocus();
}

// The core may outlive its window: it must not call back into it.
HighScoreView::~HighScoreView() { core_.publication.setChanged({}); }

void HighScoreView::refresh() {
    setWindowTitle(core_.caption);
    painter_.refresh();
    const TextBox &name = core_.Text1;
    text1_->setGeometry(name.geometry);
    text1_->setVisible(name.visible);
    if (text1_->text() != name.text)
        text1_->setText(name.text);
    const TextBox &reply = core_.Text2;
    text2_->setGeometry(reply.geometry);
    text2_->setVisible(reply.visible);
    if (text2_->toPlainText() != reply.text)
        text2_->setPlainText(reply.text);
    for (auto [button, panel] : {std::pair{send_, &core_.cmdSend}, std::pair{close_, &core_.cmdClose}}) {
        button->setGeometry(panel->geometry);
        if (button->text() != panel->caption)
            fitCaption(button, panel->caption, font());
        button->setVisible(panel->visible);
        button->setEnabled(panel->enabled);
    }
    const bool pulsing = core_.cmdSend.captionEffect != caption_effect::None;
    if (pulsing && pulse_.state() != QAbstractAnimation::Running) {
        pulse_.start();
    } else if (!pulsing && pulse_.state() == QAbstractAnimation::Running) {
        pulse_.stop();
        send_->setStyleSheet(QString());
    }
    applyFocus();
    HighScoreAccessible::announceChanges(this);
}

void HighScoreView::applyFocus() {
    const int wanted = static_cast<int>(core_.focus);
    if (wanted == focus_)
        return;
    focus_ = wanted;
    switch (core_.focus) {
    case frmHighScore::Focus::Text1:
        text1_->setFocus();
        break;
    case frmHighScore::Focus::Command1:
        command1_->setFocus();
        break;
    case frmHighScore::Focus::None:
        break;
    }
}

void HighScoreView::done(int result) {
    if (!unloaded_) {
        unloaded_ = true;
        core_.publication.setChanged({});
        core_.Text1_Change(text1_->text());
        core_.Form_Unload();
    }
    QDialog::done(result);
}

void HighScoreView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter_.paintBackground(painter, rect());
    painter_.paintPanels(painter, event->region());
}

void HighScoreView::keyReleaseEvent(QKeyEvent *event) {
    core_.Form_KeyUp(event->key());
    refresh();
    QDialog::keyReleaseEvent(event);
}

bool HighScoreView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease) {
        core_.Form_KeyUp(static_cast<QKeyEvent *>(event)->key());
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}
