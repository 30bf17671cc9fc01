// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "main_window/board_scale.h"
#include "main_window/board_view.h"
#include "main_window/selection_mark.h"
#include "platform/panel_painter.h"

#include <QVariantAnimation>
#include <QWidget>

class MainWindowCore;
class Clock;
class BoardCursor;

// The client area of the main window: paints the board and every panel of the
// core's display model, and turns mouse events into the core's calls. The
// board keeps its shape at any size of the window; positions below are the
// board's own pixels, 640 x 500 whatever the scale.
class MainWindowCanvas : public QWidget, public BoardView {
    Q_OBJECT
public:
    MainWindowCanvas(MainWindowCore &form, Clock &clock, QWidget *parent = nullptr);

    // Repaints what the core changed since the last call.
    void refresh();
    QSize sizeHint() const override;
    const BoardScale &boardScale() const { return scale_; }
    // Which board cell lies under a point of the board; -1 for none.
    int cellAt(QPoint pos) const;
    // Whether a control (a cell, a label, a picture) lies under the point.
    bool onControl(QPoint pos) const;
    const MainWindowCore &form() const override { return form_; }
    QRect onScreen(const QRect &boardArea) const override;
    int cursorCell() const override;
    void clickRedraw() override;
    const BoardCursor &cursor() const { return *cursor_; }
    const SelectionMark &selectionMark() const { return mark_; }

signals:
    // A left click on the window's own surface, outside every control.
    void surfaceClicked();
    // The keyboard's cursor came to stand on `cell`.
    void cursorMoved(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintBands(QPainter &painter, const QRegion &dirty);
    void paintPanel(QPainter &painter, const Panel &panel);
    void hover(QPoint pos);
    int stockPictureAt(QPoint pos) const;
    bool onRedrawButton(QPoint pos) const;

    QRect bonusArea() const;
    // Repaints the widget's pixels over a board area.
    void updateBoard(const QRect &area);

    MainWindowCore &form_;
    std::vector<const Panel *> panels_;
    QVariantAnimation bonusPop_; // a new bonus caption springs out and settles
    PanelPainter painter_;
    BoardScale scale_;
    BoardCursor *cursor_; // owned by the canvas
    SelectionMark mark_;
    int hoverCell_ = -1;
    int hoverStock_ = -1;
    int hoverRedraw_ = -1; // 0 while the pointer is over the re-draw button
    bool redrawPressed_ = false;
};
