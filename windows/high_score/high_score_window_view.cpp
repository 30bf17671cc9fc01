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

// Painted under the farmyard picture, as painter_'s background colour.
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
    // The font shrinks in 0.5-point steps until the caption fits within the button's width less 12
    // pixels, or until it reaches 6 points, whichever comes first.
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
std::vector<const Panel *> rowsOf(const HighScoreWindow &core) {
    std::vector<const Panel *> rows;
    for (int r = 0; r < kHallRanks; ++r)
        rows.insert(rows.end(), {&core.rankPictures[r], &core.nameLabels[r], &core.scoreLabels[r]});
    return rows;
}

} // namespace

HighScoreWindowView::HighScoreWindowView(HighScoreWindow &core, Clock &clock, QWidget *owner)
    : QDialog(owner, kFixedDialogFlags), core_(core), painter_(*this, clock, rowsOf(core)),
      nameBox_(new QLineEdit(this)), replyBox_(new QPlainTextEdit(this)), send_(plainButton(this)),
      close_(plainButton(this)), focusHolder_(plainButton(this)) {
    // Installed before the window can be asked about by assistive technology.
    HighScoreAccessible::install();
    setFixedSize(core_.clientSize);
    // paintEvent fills the whole window itself, background first, so Qt need not clear it
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    painter_.setBackground(kGrey, &core_.background);
    painter_.setCaptionFont(bold);
    nameBox_->setFont(bold);
    nameBox_->setMaxLength(core_.nameBox.maxLength);
    // textEdited fires only on the player's edits, not on setText. Writing the shortened name back
    // therefore does not re-enter this handler.
    connect(nameBox_, &QLineEdit::textEdited, this, [this](const QString &text) {
        core_.nameEdited(text);
        // The box shows the name as it will be kept.
        if (core_.nameBox.text != text)
            nameBox_->setText(core_.nameBox.text);
    });

    replyBox_->setReadOnly(true);
    replyBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    replyBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    replyBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // At (-200, -200) the button lies outside the window. The core moves the focus there after
    // Send to take it off the name box.
    focusHolder_->setText(QStringLiteral("Command1"));
    focusHolder_->setGeometry(-200, -200, 80, 26);
    // Taken by the game alone: Tab passes it by, as it shows nowhere.
    focusHolder_->setFocusPolicy(Qt::ClickFocus);
    nameBox_->setAccessibleName(high_score_texts::nameBox());

    // The refresh shows what Send changed in the core: the name box hidden, the rows reread, the
    // button state.
    connect(send_, &QPushButton::clicked, this, [this] {
        core_.sendClicked();
        refresh();
    });
    // QDialog::close ends in done, which writes the table back.
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    // The window sees key releases before its controls do.
    for (QWidget *child :
         {static_cast<QWidget *>(nameBox_), static_cast<QWidget *>(replyBox_), static_cast<QWidget *>(send_),
          static_cast<QWidget *>(close_), static_cast<QWidget *>(focusHolder_)})
        child->installEventFilter(this);

    pulse_.setStartValue(0.0);
    pulse_.setEndValue(1.0);
    pulse_.setDuration(900);
    // The value runs from 0 to 1 in 900 ms, looping forever. The shade rises and falls: t = 0.25
    // gives 80, 0.5 gives 160, 0.75 gives 80 again.
    pulse_.setLoopCount(-1);
    connect(&pulse_, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal t = value.toReal();
        const int shade = int(160 * (t < 0.5 ? t * 2 : (1 - t) * 2));
        send_->setStyleSheet(QStringLiteral("color: rgb(%1, %1, %1);").arg(shade));
    });

    // The publication reports its sending state and the web reply through this hook.
    core_.publication.setChanged([this] { refresh(); });
    refresh();
    applyFocus();
}

// The core may outlive its window: it must not call back into it.
HighScoreWindowView::~HighScoreWindowView() { core_.publication.setChanged({}); }

// Pushes the whole core state to the widgets. Texts are replaced only when they differ, so a box
// the core has not changed keeps its contents untouched.
void HighScoreWindowView::refresh() {
    setWindowTitle(core_.caption);
    painter_.refresh();
    const TextBox &name = core_.nameBox;
    nameBox_->setGeometry(name.geometry);
    nameBox_->setVisible(name.visible);
    if (nameBox_->text() != name.text)
        nameBox_->setText(name.text);
    const TextBox &reply = core_.replyBox;
    replyBox_->setGeometry(reply.geometry);
    replyBox_->setVisible(reply.visible);
    if (replyBox_->toPlainText() != reply.text)
        replyBox_->setPlainText(reply.text);
    for (auto [button, panel] : {std::pair{send_, &core_.sendButton}, std::pair{close_, &core_.closeButton}}) {
        button->setGeometry(panel->geometry);
        if (button->text() != panel->caption)
            fitCaption(button, panel->caption, font());
        button->setVisible(panel->visible);
        button->setEnabled(panel->enabled);
    }
    // Any effect other than None pulses the Send caption. Stopping the pulse clears the style
    // sheet, which restores the usual colour.
    const bool pulsing = core_.sendButton.captionEffect != caption_effect::None;
    if (pulsing && pulse_.state() != QAbstractAnimation::Running) {
        pulse_.start();
    } else if (!pulsing && pulse_.state() == QAbstractAnimation::Running) {
        pulse_.stop();
        send_->setStyleSheet(QString());
    }
    applyFocus();
    HighScoreAccessible::announceChanges(this);
}

void HighScoreWindowView::applyFocus() {
    const int wanted = static_cast<int>(core_.focus);
    // focus_ holds the last focus applied, so the focus moves only when the core's wish changes,
    // not on every refresh; the player's own focus moves stay.
    if (wanted == focus_)
        return;
    focus_ = wanted;
    switch (core_.focus) {
    case HighScoreWindow::Focus::NameBox:
        nameBox_->setFocus();
        break;
    case HighScoreWindow::Focus::FocusHolder:
        focusHolder_->setFocus();
        break;
    case HighScoreWindow::Focus::None:
        break;
    }
}

void HighScoreWindowView::done(int result) {
    // done may run more than once. The flag makes the hook cleared, the name recut and the table
    // written back only the first time.
    if (!unloaded_) {
        unloaded_ = true;
        core_.publication.setChanged({});
        // The box's last text goes through the same grapheme cut as an edit before close writes it
        // back.
        core_.nameEdited(nameBox_->text());
        core_.close();
    }
    QDialog::done(result);
}

void HighScoreWindowView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The background is drawn over the whole window; the clip limits both it and the panels to the
    // region being repainted.
    painter_.paintBackground(painter, rect());
    painter_.paintPanels(painter, event->region());
}

void HighScoreWindowView::keyReleaseEvent(QKeyEvent *event) {
    core_.keyReleased(event->key());
    refresh();
    QDialog::keyReleaseEvent(event);
}

bool HighScoreWindowView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyRelease) {
        // keyReleased only sets the reply box's visibility, so a release seen both here and by the
        // dialog changes nothing more. The event is passed on, not consumed.
        core_.keyReleased(static_cast<QKeyEvent *>(event)->key());
        refresh();
    }
    return QDialog::eventFilter(watched, event);
}
