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

// The high-score window's core (frmHighScore): the eight ranks beside their
// animated pictures, the name box over a new result's row, and the button
// that publishes rank 0. Opened with `hofEntryMode` 1 it puts the current
// `Score` into its working copy of the table and writes that copy back into
// the shared table three times: at once, on Send, and when it closes. It
// reads the game and changes only the hall of fame's share of it.
class frmHighScore {
public:
    // The development keys.
    static constexpr int kKeyShowReply = Qt::Key_Q;
    static constexpr int kKeyHideReply = Qt::Key_W;
    static constexpr int kNameLength = 24;

    frmHighScore(SharedHall &shared, const Services &services, WebState &webState);

    void Form_Load();
    void cmdSend_Click();
    // Closing by the Close button or by the window's own close box.
    void Form_Unload();
    void Form_KeyUp(int keyCode);
    // The player edited the name box.
    void Text1_Change(const QString &text);

    // Where the input focus belongs.
    enum class Focus { None, Text1, Command1 };

    QString caption;
    QSize clientSize;
    Picture background; // covers the whole window, under the rows and the buttons
    std::array<Panel, kHallRanks> ImageX;
    std::array<Panel, kHallRanks> lblName;
    std::array<Panel, kHallRanks> lblScore;
    TextBox Text1; // the name of a new result
    TextBox Text2; // the raw reply of the web site, shown only in development mode
    Panel cmdSend;
    Panel cmdClose;
    Focus focus = Focus::None;

    HallTable working;
    int16_t newRank = 0;
    Publication publication;

    // Every panel, for painting and animating.
    std::vector<const Panel *> panels() const;

private:
    void layOut();
    void showRows(const HallTable &table);
    void GetHall();
    void writeBack();

    SharedHall &shared_;
    const GameState &game_;
    const Services &services_;
};
