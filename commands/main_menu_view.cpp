// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/main_menu_view.h"

#include "commands/main_commands.h"
#include "main_window/main_window_core.h"

#include <QEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

MainMenuView::MainMenuView(MainWindowCore &form, MainCommands &commands, QMainWindow &window,
                           std::function<void()> afterCommand)
    : QObject(&window), form_(form), commands_(commands), afterCommand_(std::move(afterCommand)) {
    QMenuBar *bar = window.menuBar();
    for (int index = 0; index < top_menu::Count; ++index)
        addItem(bar, MenuGroup::MenuBar, index);
    window.installEventFilter(this);
    refresh();
}

bool MainMenuView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        refresh();
    return QObject::eventFilter(watched, event);
}

QAction *MainMenuView::addItem(QWidget *parent, MenuGroup group, int index) {
    QAction *action = nullptr;
    if (const auto sub = MainWindowMenus::submenu(group, index)) {
        auto *menu = new QMenu(parent);
        addItems(menu, *sub);
        // Check marks change on the clock too (the idle watch starts the demonstration).
        connect(menu, &QMenu::aboutToShow, this, &MainMenuView::refresh);
        action = menu->menuAction();
    } else {
        action = new QAction(parent);
        // The command runs once the menu has closed and the bar has left its
        // keyboard navigation, so a window or question it opens, and every key
        // typed after it, meets the main window as it was before the menu.
        connect(
            action, &QAction::triggered, this,
            [this, group, index] {
                commands_.menuClick(group, index);
                refresh();
                if (afterCommand_)
                    afterCommand_();
            },
            Qt::QueuedConnection);
    }
    parent->addAction(action);
    actions_.insert(key(group, index), action);
    return action;
}

void MainMenuView::addItems(QMenu *menu, MenuGroup group) {
    for (int index = 0; index < MainWindowMenus::size(group); ++index) {
        if (MainWindowMenus::isSeparator(group, index))
            actions_.insert(key(group, index), menu->addSeparator());
        else
            addItem(menu, group, index);
    }
}

void MainMenuView::refresh() {
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        const auto group = static_cast<MenuGroup>(it.key() / 100);
        const MenuItem &item = form_.item(group, it.key() % 100);
        QAction *action = it.value();
        if (action->isSeparator())
            continue;
        action->setText(item.caption);
        action->setCheckable(item.checkable);
        action->setChecked(item.checked);
        action->setEnabled(item.enabled);
        action->setVisible(item.visible);
        action->setShortcut(QKeySequence(item.shortcut));
    }
}

QAction *MainMenuView::action(MenuGroup group, int index) const { return actions_.value(key(group, index)); }
