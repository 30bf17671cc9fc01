// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/painted_accessible.h"

#include <utility>

// Each item is released through its registration id, since QAccessible holds the interfaces once
// they are registered.
PaintedItems::~PaintedItems() {
    for (QAccessible::Id id : ids_)
        QAccessible::deleteAccessibleInterface(id);
}

PaintedAccessible &PaintedItems::add(PaintedAccessible *item) {
    // The item is registered at once, and its id is kept in insertion order. That order is the
    // child index that at(index) and indexOf use.
    ids_.push_back(QAccessible::registerAccessibleInterface(item));
    return *item;
}

QAccessibleInterface *PaintedItems::at(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return QAccessible::accessibleInterface(ids_[index]);
}

// Linear scan that looks up each id in turn; -1 when the interface is not among these items.
int PaintedItems::indexOf(const QAccessibleInterface *item) const {
    for (int i = 0; i < count(); ++i) {
        if (at(i) == item)
            return i;
    }
    return -1;
}

// The first visible item in insertion order whose rectangle holds the point wins, so earlier items
// take precedence where rectangles overlap.
QAccessibleInterface *PaintedItems::at(int x, int y) const {
    for (int i = 0; i < count(); ++i) {
        QAccessibleInterface *item = at(i);
        if (!item->state().invisible && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

void PaintedItems::announceRenames() const {
    for (int i = 0; i < count(); ++i) {
        // Every item here came in through add(), which only takes PaintedAccessible, so the cast
        // holds.
        auto *item = static_cast<PaintedAccessible *>(at(i));
        item->announceRename();
        item->items().announceRenames();
    }
}

// The name at construction counts as already told, so no rename event fires before the name
// actually changes.
PaintedAccessible::PaintedAccessible(QAccessibleInterface *parent, Description description)
    : parent_(parent), description_(std::move(description)), told_(description_.name()) {}

QString PaintedAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? description_.name() : QString();
}

QRect PaintedAccessible::rect() const { return description_.rect(); }

QAccessible::State PaintedAccessible::state() const {
    QAccessible::State state;
    // Without an isShown function the item is never reported invisible.
    state.invisible = description_.isShown && !description_.isShown();
    state.focusable = description_.focusable;
    // Focus is read from the parent, which names its focused child.
    state.focused = description_.focusable && parent_->focusChild() == this;
    return state;
}

void *PaintedAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only items with an onPress expose the action interface, so plain texts offer no actions.
    if (type == QAccessible::ActionInterface && description_.onPress)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList PaintedAccessible::actionNames() const {
    return description_.onPress ? QStringList{pressAction()} : QStringList{};
}

void PaintedAccessible::doAction(const QString &actionName) {
    if (actionName == pressAction() && description_.onPress)
        description_.onPress();
}

QStringList PaintedAccessible::keyBindingsForAction(const QString &actionName) const {
    if (actionName == pressAction() && !description_.pressKey.isEmpty())
        return {description_.pressKey};
    return {};
}

void PaintedAccessible::announceRename() {
    QString name = description_.name();
    // Repeated calls with an unchanged name send nothing, so callers may announce as often as they
    // like.
    if (name == told_)
        return;
    told_ = std::move(name);
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
