// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/typed_keys_filter.h"

#include "commands/main_commands.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

TypedKeysFilter::TypedKeysFilter(MainCommands &commands, QWidget &window, std::function<void()> afterKey)
    : QObject(&window), commands_(commands), window_(window), afterKey_(std::move(afterKey)) {}

bool TypedKeysFilter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress || watched != window_.windowHandle())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // With Alt or Ctrl a key is a command (Alt+G opens the Game menu), not a typed character.
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        commands_.keyTyped(c);
    if (afterKey_)
        afterKey_();
    return false;
}
