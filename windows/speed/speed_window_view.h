// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <functional>

class SpeedWindow;
class Clock;
class PanelCanvas;
class QPushButton;
class QScrollBar;
struct Panel;
struct ScrollBar;

// The animation speed window: paints the core's previews and labels, and
// turns the bars and buttons into the core's calls. However it closes (the
// button, the close box, Escape), the core stores the values first.
class SpeedWindowView : public QDialog {
    Q_OBJECT
public:
    SpeedWindowView(SpeedWindow &core, Clock &clock, QWidget *owner = nullptr);

    QScrollBar *walkBar() const { return walkBar_; }
    QScrollBar *danceBar() const { return danceBar_; }
    QPushButton *defaultsButton() const { return defaults_; }
    QPushButton *closeButton() const { return close_; }
    // Brings the window in line with the core after the core changed it.
    void refresh();

    void done(int result) override;

private:
    QScrollBar *makeBar(const ScrollBar &model, std::function<void(int)> change);
    QPushButton *makeButton(const Panel &model);

    SpeedWindow &core_;
    PanelCanvas *canvas_;
    QScrollBar *walkBar_;
    QScrollBar *danceBar_;
    QPushButton *defaults_;
    QPushButton *close_;
};
