// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;
class MainCommands;

// Hands every character typed over the main window to its keyword buffer,
// whichever control has the focus. It watches the application's events and
// takes each key press once, where it arrives at the main window; the key
// itself goes on unchanged. Keys typed into another window (a menu that is
// open, a secondary window) are not the main window's.
class TypedKeysFilter : public QObject {
    Q_OBJECT
public:
    TypedKeysFilter(MainCommands &commands, QWidget &window, std::function<void()> afterKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MainCommands &commands_;
    QWidget &window_;
    std::function<void()> afterKey_;
};
