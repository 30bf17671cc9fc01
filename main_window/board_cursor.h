// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class MainWindowCore;
class QKeyEvent;
class QPainter;

// Play from the keyboard: a cursor that the arrow keys move over the board,
// and keys that press where it stands, through the same press handler as the
// mouse. Space or Enter is a left press, with Shift a right press; F2, F3 and
// F4 give the chicken under the cursor the Pilot, the Ghost or the Boxer; F5
// re-draws the queue. Letters and digits are left to the typed words.
//
// It watches the board's widget: its keys, and its mouse presses, which hide
// the cursor until a key moves it again. The board paints it.
class BoardCursor : public QObject {
    Q_OBJECT
public:
    // `changed` is told the board areas to repaint, the old frame's and then
    // the new one's (frameArea() by then);
    // `pressed` runs after every press the keys made.
    BoardCursor(MainWindowCore &form, QObject &board, std::function<void(QRect)> changed,
                std::function<void()> pressed);

    // The cell under the cursor; -1 until a key first shows it.
    int cell() const { return cell_; }
    // Whether the cursor shows: only while the keyboard is in use.
    bool shown() const { return shown_; }
    // Where its frame is drawn, in board pixels.
    QRect frameArea() const;
    void paint(QPainter &painter) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool takeKey(const QKeyEvent &key);
    void moveBy(int across, int down);
    void press(int button);
    void givePower(int16_t kind);
    void show(int cell, bool shown);

    MainWindowCore &form_;
    std::function<void(QRect)> changed_;
    std::function<void()> pressed_;
    int cell_ = -1;
    bool shown_ = false;
};
