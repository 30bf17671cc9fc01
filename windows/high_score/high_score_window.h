// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/hall_table.h"
#include "game/shared_hall.h"
#include "platform/panel.h"
#include "scores/publication.h"
#include "windows/high_score/text_box.h"

#include <QSize>
#include <qnamespace.h>

#include <array>
#include <vector>

struct Services;
struct WebState;

// The high-score window's core (HighScoreWindow): the eight ranks beside their
// animated pictures, the name box over a new result's row, and the button
// that publishes rank 0. Opened with `hallEntryMode` 1 it puts the current
// `Score` into its working copy of the table and writes that copy back into
// the shared table three times: at once, on Send, and when it closes. It
// reads the game and changes only the hall of fame's share of it.
class HighScoreWindow {
public:
    // The development keys.
    static constexpr int kKeyShowReply = Qt::Key_Q;
    static constexpr int kKeyHideReply = Qt::Key_W;
    static constexpr int kNameLength = 24;

    HighScoreWindow(SharedHall &shared, const Services &services, WebState &webState);

    void open();
    void sendClicked();
    // Closing by the Close button or by the window's own close box.
    void close();
    void keyReleased(int keyCode);
    // The player edited the name box.
    void nameEdited(const QString &text);

    // Where the input focus belongs.
    enum class Focus { None, NameBox, FocusHolder };

    QString caption;
    QSize clientSize;
    Picture background; // covers the whole window, under the rows and the buttons
    std::array<Panel, kHallRanks> rankPictures;
    std::array<Panel, kHallRanks> nameLabels;
    std::array<Panel, kHallRanks> scoreLabels;
    TextBox nameBox;  // the name of a new result
    TextBox replyBox; // the raw reply of the web site, shown only in development mode
    Panel sendButton;
    Panel closeButton;
    Focus focus = Focus::None;

    HallTable working;
    int16_t newRank = 0;
    Publication publication;

    // Every panel, for painting and animating.
    std::vector<const Panel *> panels() const;

private:
    void layOut();
    void showRows(const HallTable &table);
    void insertResult();
    void writeBack();

    SharedHall &shared_;
    const GameState &game_;
    const Services &services_;
};
