// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/high_score/high_score_window.h"

#include "assets/picture_catalog.h"
#include "platform/development_mode.h"
#include "platform/host.h"
#include "platform/picture_theme.h"
#include "platform/services.h"
#include "platform/settings_store.h"
#include "platform/web_site.h"
#include "scores/high_score_texts.h"

#include <QTextBoundaryFinder>

namespace {

// Sizes from the window's design, in pixels (15 twips each).
constexpr QRect kFirstPicture{10, 10, 40, 40};
constexpr QSize kNameLabel{197, 19};
constexpr QSize kScoreLabel{66, 19};
constexpr QSize kSendButton{287, 26};
constexpr QSize kCloseButton{78, 26};
constexpr QRect kReplyBox{20, 40, 304, 151};
constexpr int kLabelAbovePictureBottom = 27;
constexpr int kPictureToName = 15;
constexpr int kNameToScore = 5;
constexpr int kRowsToSend = 20;
constexpr int kSendToClose = 10;
// Room right of the score column, matching the pictures' margin on the left.
constexpr int kRightMargin = 10;
// Below the buttons: the design's 40 pixels held the title bar and the frame,
// which the window system adds here.
constexpr int kBottomMargin = 10;

} // namespace

HighScoreWindow::HighScoreWindow(SharedHall &shared, const Services &services, WebState &webState)
    : publication(shared.game(), services, webState, sendButton, replyBox.text,
                  [&services] { services.host.showModal(Host::Window::Result); }),
      shared_(shared), game_(shared.game()), services_(services) {
    nameBox.maxLength = kNameLength;
    replyBox.geometry = kReplyBox;
}

std::vector<const Panel *> HighScoreWindow::panels() const {
    std::vector<const Panel *> all;
    for (int r = 0; r < kHallRanks; ++r)
        all.insert(all.end(), {&rankPictures[r], &nameLabels[r], &scoreLabels[r]});
    all.insert(all.end(), {&sendButton, &closeButton});
    return all;
}

void HighScoreWindow::open() {
    caption = high_score_texts::caption();
    closeButton.caption = high_score_texts::closeButton();
    sendButton.caption = high_score_texts::sendButton();
    // The farmyard of the main window, as behind the other small windows.
    background = pictures::byName(QStringLiteral("background"));
    layOut();
    showRows(HallTable::of(game_));
    for (Panel &picture : rankPictures)
        picture.animated = true;
    if (game_.hallEntryMode == 1)
        insertResult();
    // The web list takes no empty result: with nothing at rank 0 there is
    // nothing to send.
    sendButton.enabled = HallTable::of(game_).scores[0] > 0;
}

void HighScoreWindow::layOut() {
    for (int r = 0; r < kHallRanks; ++r) {
        Panel &picture = rankPictures[r];
        picture.geometry = r == 0 ? kFirstPicture : rankPictures[r - 1].geometry.translated(0, kFirstPicture.height());
        picture.show(pictures::byName(QStringLiteral("ImageX_") + QString::number(r)));
        picture.frameDelay = 150;
        picture.visible = true;

        Panel &name = nameLabels[r];
        name.geometry = QRect(QPoint(picture.geometry.left() + picture.geometry.width() + kPictureToName,
                                     picture.geometry.top() + picture.geometry.height() - kLabelAbovePictureBottom),
                              kNameLabel);
        Panel &score = scoreLabels[r];
        score.geometry = QRect(QPoint(name.geometry.left() + name.geometry.width() + kNameToScore, name.geometry.top()),
                               kScoreLabel);
        for (Panel *label : {&name, &score}) {
            label->bold = true;
            // The names stand on the look's own background.
            label->foreColor = picture_theme::backgroundInk(picture_theme::current());
            label->visible = true;
        }
        name.align = Panel::Align::Left;
        score.align = Panel::Align::Right;
    }
    clientSize.setWidth(scoreLabels[0].geometry.left() + scoreLabels[0].geometry.width() + kRightMargin);
    const QRect lastPicture = rankPictures[kHallRanks - 1].geometry;
    sendButton.geometry = QRect(
        QPoint((clientSize.width() - kSendButton.width()) / 2, lastPicture.top() + lastPicture.height() + kRowsToSend),
        kSendButton);
    closeButton.geometry = QRect(QPoint(sendButton.geometry.left() + sendButton.geometry.width() - kCloseButton.width(),
                                        sendButton.geometry.top() + sendButton.geometry.height() + kSendToClose),
                                 kCloseButton);
    sendButton.visible = closeButton.visible = true;
    clientSize.setHeight(closeButton.geometry.top() + closeButton.geometry.height() + kBottomMargin);
}

void HighScoreWindow::showRows(const HallTable &table) {
    for (int r = 0; r < kHallRanks; ++r) {
        nameLabels[r].caption = table.names[r];
        scoreLabels[r].caption = numberText(table.scores[r]);
    }
}

// Puts the current result into the working copy, shares it at once (still
// without a name) and opens the name box over its row.
void HighScoreWindow::insertResult() {
    working = HallTable::of(game_);
    newRank = static_cast<int16_t>(working.insert(game_.score, game_.gameId));
    shared_.replaceTable(working);

    showRows(working);
    const QRect row = nameLabels[newRank].geometry;
    nameBox.geometry = QRect(row.left(), row.top(), row.width() - 4, row.height());
    nameBox.text.clear();
    nameLabels[newRank].caption.clear();
    nameBox.visible = true;
    focus = Focus::NameBox;
}

// The box takes as much as fits, cut between whole characters only: a
// character cut in two would be sent as one thing and kept as another.
void HighScoreWindow::nameEdited(const QString &text) {
    if (text.size() <= nameBox.maxLength) {
        nameBox.text = text;
        return;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(nameBox.maxLength);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    nameBox.text = text.left(characters.position());
}

void HighScoreWindow::writeBack() {
    shared_.replaceTable(working);
    shared_.nameEntry(newRank, nameBox.text);
}

void HighScoreWindow::sendClicked() {
    if (!sendButton.enabled)
        return;
    focus = Focus::FocusHolder;
    if (publication.sending)
        return;
    if (game_.hallEntryMode == 1)
        writeBack();
    if (nameBox.visible) {
        nameBox.visible = false;
        showRows(HallTable::of(game_));
    }
    if (!web_site::askWhileUnset(services_.settings, services_.host))
        return;
    publication.sendHighScore();
}

void HighScoreWindow::close() {
    if (game_.hallEntryMode == 1)
        writeBack();
}

void HighScoreWindow::keyReleased(int keyCode) {
    if (!services_.development.active())
        return;
    if (keyCode == kKeyShowReply)
        replyBox.visible = true;
    else if (keyCode == kKeyHideReply)
        replyBox.visible = false;
}
