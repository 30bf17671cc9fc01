// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/main_window_menus.h"

#include <QHash>
#include <QObject>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class MainWindowCore;
class MainCommands;

// The main window's menu bar, built from the core's menu model: captions with
// their access keys, check marks, hidden and disabled items. A choice goes to
// the commands once the menu has closed; the window is brought up to date
// after it.
class MainMenuView : public QObject {
    Q_OBJECT
public:
    MainMenuView(MainWindowCore &form, MainCommands &commands, QMainWindow &window, std::function<void()> afterCommand);

    // Brings every item in line with the model.
    void refresh();
    // The action of an item, for tests that drive the bar.
    QAction *action(MenuGroup group, int index) const;

protected:
    // A switch of the language reaches the window: the captions follow.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addItems(QMenu *menu, MenuGroup group);
    QAction *addItem(QWidget *parent, MenuGroup group, int index);
    static int key(MenuGroup group, int index) { return static_cast<int>(group) * 100 + index; }

    MainWindowCore &form_;
    MainCommands &commands_;
    std::function<void()> afterCommand_;
    QHash<int, QAction *> actions_;
};
