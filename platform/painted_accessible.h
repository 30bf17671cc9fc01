// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>

#include <functional>
#include <vector>

class PaintedAccessible;

// The painted things of one parent, registered with QAccessible, which owns
// them until this list lets them go.
class PaintedItems {
public:
    PaintedItems() = default;
    ~PaintedItems();
    PaintedItems(const PaintedItems &) = delete;
    PaintedItems &operator=(const PaintedItems &) = delete;

    PaintedAccessible &add(PaintedAccessible *item);
    int count() const { return static_cast<int>(ids_.size()); }
    QAccessibleInterface *at(int index) const;
    int indexOf(const QAccessibleInterface *item) const;
    // The item shown under a point of the screen; none where nothing shows.
    QAccessibleInterface *at(int x, int y) const;
    // Tells a listening screen reader of every item whose name changed since
    // it was last told, the items' own items included.
    void announceRenames() const;

private:
    std::vector<QAccessible::Id> ids_;
};

// A thing a window paints rather than builds of widgets (a cell, a counter, a
// row of a table), as assistive technology meets it: a role, a name that says
// what it shows now, its place on the screen, and for a button the press a
// click gives. Everything is read through the description whenever asked, so
// the answer is always the present one.
class PaintedAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    struct Description {
        QAccessible::Role role = QAccessible::StaticText;
        std::function<QString()> name = {};
        std::function<QRect()> rect = {};   // on the screen, in the same pixels as the parent's
        std::function<bool()> isShown = {}; // none: always shown
        bool focusable = false;
        std::function<void()> onPress = {}; // what a click does, for a button
        QString pressKey = {};              // the key that presses it too
    };

    PaintedAccessible(QAccessibleInterface *parent, Description description);

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent_->window(); }
    QAccessibleInterface *parent() const override { return parent_; }
    QAccessibleInterface *child(int index) const override { return items_.at(index); }
    int childCount() const override { return items_.count(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return items_.indexOf(child); }
    QAccessibleInterface *childAt(int x, int y) const override { return items_.at(x, y); }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return description_.role; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Items inside this one (the rows of a list).
    PaintedItems &items() { return items_; }
    const PaintedItems &items() const { return items_; }
    // Sends a name-changed event when the name differs from the one last told.
    void announceRename();

private:
    QAccessibleInterface *parent_;
    Description description_;
    PaintedItems items_;
    QString told_;
};
