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

frmHighScore::frmHighScore(SharedHall &shared, const Services &services, WebState &webState)
    : publication(shared.game(), services, webState, cmdSend, Text2.text,
                  [&services] { services.host.showModal(Host::Window::Info); }),
      shared_(shared), game_(shared.game()), services_(services) {
    Text1.maxLength = kNameLength;
    Text2.geometry = kReplyBox;
}

std::vector<const Panel *> frmHighScore::panels() const {
    std::vector<const Panel *> all;
    for (int r = 0; r < kHallRanks; ++r)
        all.insert(all.end(), {&ImageX[r], &lblName[r], &lblScore[r]});
    all.insert(all.end(), {&cmdSend, &cmdClose});
    return all;
}

void frmHighScore::Form_Load() {
    caption = high_score_texts::caption();
    cmdClose.caption = high_score_texts::closeButton();
    cmdSend.caption = high_score_texts::sendButton();
    // The farmyard of the main window, as behind the other small windows.
    background = pictures::byName(QStringLiteral("background"));
    layOut();
    showRows(HallTable::of(game_));
    for (Panel &picture : ImageX)
        picture.animated = true;
    if (game_.hofEntryMode == 1)
        GetHall();
    // The web list takes no empty result: with nothing at rank 0 there is
    // nothing to send.
    cmdSend.enabled = HallTable::of(game_).scores[0] > 0;
}

void frmHighScore::layOut() {
    for (int r = 0; r < kHallRanks; ++r) {
        Panel &picture = ImageX[r];
        picture.geometry = r == 0 ? kFirstPicture : ImageX[r - 1].geometry.translated(0, kFirstPicture.height());
        picture.show(pictures::byName(QStringLiteral("ImageX_") + QString::number(r)));
        picture.frameDelay = 150;
        picture.visible = true;

        Panel &name = lblName[r];
        name.geometry = QRect(QPoint(picture.geometry.left() + picture.geometry.width() + kPictureToName,
                                     picture.geometry.top() + picture.geometry.height() - kLabelAbovePictureBottom),
                              kNameLabel);
        Panel &score = lblScore[r];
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
    clientSize.setWidth(lblScore[0].geometry.left() + lblScore[0].geometry.width() + kRightMargin);
    const QRect lastPicture = ImageX[kHallRanks - 1].geometry;
    cmdSend.geometry = QRect(
        QPoint((clientSize.width() - kSendButton.width()) / 2, lastPicture.top() + lastPicture.height() + kRowsToSend),
        kSendButton);
    cmdClose.geometry = QRect(QPoint(cmdSend.geometry.left() + cmdSend.geometry.width() - kCloseButton.width(),
                                     cmdSend.geometry.top() + cmdSend.geometry.height() + kSendToClose),
                              kCloseButton);
    cmdSend.visible = cmdClose.visible = true;
    clientSize.setHeight(cmdClose.geometry.top() + cmdClose.geometry.height() + kBottomMargin);
}

void frmHighScore::showRows(const HallTable &table) {
    for (int r = 0; r < kHallRanks; ++r) {
        lblName[r].caption = table.names[r];
        lblScore[r].caption = numberText(table.scores[r]);
    }
}

// Puts the current result into the working copy, shares it at once (still
// without a name) and opens the name box over its row.
void frmHighScore::GetHall() {
    working = HallTable::of(game_);
    newRank = static_cast<int16_t>(working.insert(game_.Score, game_.gameId));
    shared_.replaceTable(working);

    showRows(working);
    const QRect row = lblName[newRank].geometry;
    Text1.geometry = QRect(row.left(), row.top(), row.width() - 4, row.height());
    Text1.text.clear();
    lblName[newRank].caption.clear();
    Text1.visible = true;
    focus = Focus::Text1;
}

// The box takes as much as fits, cut between whole characters only: a
// character cut in two would be sent as one thing and kept as another.
void frmHighScore::Text1_Change(const QString &text) {
    if (text.size() <= Text1.maxLength) {
        Text1.text = text;
        return;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(Text1.maxLength);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    Text1.text = text.left(characters.position());
}

void frmHighScore::writeBack() {
    shared_.replaceTable(working);
    shared_.nameEntry(newRank, Text1.text);
}

void frmHighScore::cmdSend_Click() {
    if (!cmdSend.enabled)
        return;
    focus = Focus::Command1;
    if (publication.sending)
        return;
    if (game_.hofEntryMode == 1)
        writeBack();
    if (Text1.visible) {
        Text1.visible = false;
        showRows(HallTable::of(game_));
    }
    if (!web_site::askWhileUnset(services_.settings, services_.host))
        return;
    publication.SendHS();
}

void frmHighScore::Form_Unload() {
    if (game_.hofEntryMode == 1)
        writeBack();
}

void frmHighScore::Form_KeyUp(int keyCode) {
    if (!services_.development.active())
        return;
    if (keyCode == kKeyShowReply)
        Text2.visible = true;
    else if (keyCode == kKeyHideReply)
        Text2.visible = false;
}
