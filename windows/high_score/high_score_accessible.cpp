// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/high_score/high_score_accessible.h"

#include "scores/high_score_texts.h"
#include "windows/high_score/high_score_window.h"
#include "windows/high_score/high_score_window_view.h"

#include <QPushButton>

#include <utility>

// The tree is one List for the painted table with eight ListItems under it. Names and rectangles
// are lambdas evaluated at each query, so they follow the core as its captions and geometry
// change.
HighScoreAccessible::HighScoreAccessible(HighScoreWindowView *view)
    : QAccessibleWidget(view, QAccessible::Dialog), view_(view) {
    const HighScoreWindow &core = view->core();
    // Accessibility rectangles are in screen coordinates: this moves a window rectangle's corner
    // to the screen and keeps its size.
    const auto onScreen = [view](const QRect &area) { return QRect(view->mapToGlobal(area.topLeft()), area.size()); };
    // A row's area is the union of its picture, name and score rectangles.
    const auto rowArea = [&core](int rank) {
        return core.rankPictures[rank].geometry | core.nameLabels[rank].geometry | core.scoreLabels[rank].geometry;
    };
    PaintedAccessible &list = table_.add(new PaintedAccessible(
        this, {.role = QAccessible::List,
               .name = [&core] { return core.caption.trimmed(); },
               .rect = [onScreen, rowArea] { return onScreen(rowArea(0) | rowArea(kHallRanks - 1)); }}));
    for (int rank = 0; rank < kHallRanks; ++rank) {
        list.items().add(new PaintedAccessible(
            &list, {.role = QAccessible::ListItem,
                    .name =
                        [&core, rank] {
                            QStringList shown{core.nameLabels[rank].caption, core.scoreLabels[rank].caption};
                            // An empty caption is dropped so the join leaves no stray comma. For
                            // example, while the name box covers the new row its name label is
                            // empty, and the item reads only the score. The rank is spoken from 1.
                            shown.removeAll(QString());
                            return high_score_texts::rank().arg(rank + 1).arg(shown.join(QStringLiteral(", ")));
                        },
                    .rect = [onScreen, rowArea, rank] { return onScreen(rowArea(rank)); }}));
    }
}

// Recomputed on every call, in the order of children(). Only direct children that are not windows
// count, and focusTaker is left out.
QList<QWidget *> HighScoreAccessible::controls() const {
    QList<QWidget *> widgets;
    for (QObject *child : view_->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && widget != view_->focusTaker())
            widgets << widget;
    }
    return widgets;
}

int HighScoreAccessible::childCount() const { return static_cast<int>(controls().size()) + table_.count(); }

// Widgets come first; any later index is shifted past them into the painted table.
QAccessibleInterface *HighScoreAccessible::child(int index) const {
    const QList<QWidget *> widgets = controls();
    if (index >= 0 && index < widgets.size())
        return QAccessible::queryAccessibleInterface(widgets[index]);
    return table_.at(index - static_cast<int>(widgets.size()));
}

int HighScoreAccessible::indexOfChild(const QAccessibleInterface *child) const {
    const QList<QWidget *> widgets = controls();
    // A child backed by a QObject is looked up only among the widgets. Any other child is looked
    // up in table_ and offset past the widgets.
    if (child && child->object()) {
        const auto widget = widgets.indexOf(qobject_cast<QWidget *>(child->object()));
        return widget >= 0 ? static_cast<int>(widget) : -1;
    }
    const int painted = table_.indexOf(child);
    return painted >= 0 ? static_cast<int>(widgets.size()) + painted : -1;
}

void HighScoreAccessible::install() {
    static bool installed = false;
    // std::exchange returns the old value, so only the first call installs the factory.
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        if (auto *view = qobject_cast<HighScoreWindowView *>(object))
            return new HighScoreAccessible(view);
        // Returning nullptr lets Qt build its usual interface for every other object.
        return nullptr;
    });
}

void HighScoreAccessible::announceChanges(HighScoreWindowView *view) {
    // With no assistive technology listening, this skips creating the interface at all.
    if (!QAccessible::isActive())
        return;
    // The query returns the base type, so the cast checks that this window's interface came from
    // this factory.
    if (auto *window = dynamic_cast<HighScoreAccessible *>(QAccessible::queryAccessibleInterface(view)))
        window->table_.announceRenames();
}
