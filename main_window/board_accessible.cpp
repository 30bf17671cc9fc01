// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_accessible.h"

#include "game/layout.h"
#include "main_window/board_cursor.h"
#include "main_window/board_view.h"
#include "main_window/form1.h"
#include "main_window/form1_canvas_view.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <utility>

namespace {

// The texts a screen reader speaks, read through say() in the language shown.
// clang-format off
namespace spoken {
constexpr const char *kColours[code::Colours] = {
    QT_TRANSLATE_NOOP("ScreenReader", "red"), QT_TRANSLATE_NOOP("ScreenReader", "blue"),
    QT_TRANSLATE_NOOP("ScreenReader", "green"), QT_TRANSLATE_NOOP("ScreenReader", "yellow"),
    QT_TRANSLATE_NOOP("ScreenReader", "purple"), QT_TRANSLATE_NOOP("ScreenReader", "orange"),
    QT_TRANSLATE_NOOP("ScreenReader", "turquoise"), QT_TRANSLATE_NOOP("ScreenReader", "pink"),
    QT_TRANSLATE_NOOP("ScreenReader", "white")};
constexpr const char *kJoker = QT_TRANSLATE_NOOP("ScreenReader", "joker");
constexpr const char *kChicken = QT_TRANSLATE_NOOP("ScreenReader", " chicken"); // after a colour
constexpr const char *kEmpty = QT_TRANSLATE_NOOP("ScreenReader", "empty");
constexpr const char *kStone = QT_TRANSLATE_NOOP("ScreenReader", "stone");
constexpr const char *kPowers[power::Kinds] = {
    QT_TRANSLATE_NOOP("ScreenReader", "Pilot"), QT_TRANSLATE_NOOP("ScreenReader", "Ghost"),
    QT_TRANSLATE_NOOP("ScreenReader", "Boxer")};
constexpr const char *kSelected = QT_TRANSLATE_NOOP("ScreenReader", "selected");
constexpr const char *kCell = QT_TRANSLATE_NOOP("ScreenReader", "row %1, column %2: %3"); // row, column, what stands there
constexpr const char *kQueue = QT_TRANSLATE_NOOP("ScreenReader", "Next three");
constexpr const char *kScore = QT_TRANSLATE_NOOP("ScreenReader", "Score");
constexpr const char *kBonus = QT_TRANSLATE_NOOP("ScreenReader", "Bonus");
constexpr const char *kStock = QT_TRANSLATE_NOOP("ScreenReader", "%1 stock"); // the power's name
constexpr const char *kStatistics = QT_TRANSLATE_NOOP("ScreenReader", "Statistics %1");
constexpr const char *kCountdown = QT_TRANSLATE_NOOP("ScreenReader", "Clean time left");
constexpr const char *kRedraw = QT_TRANSLATE_NOOP("ScreenReader", "Re-draw the next three");

QString say(const char *text) { return QCoreApplication::translate("ScreenReader", text); }
} // namespace spoken
// clang-format on

QString chickenName(int16_t colour) {
    if (colour == code::Joker)
        return spoken::say(spoken::kJoker);
    if (colour < 0 || colour >= code::Colours)
        return spoken::say(spoken::kEmpty);
    return spoken::say(spoken::kColours[colour]) + spoken::say(spoken::kChicken);
}

// What stands in a cell: a chicken with its power and whether it is
// selected, a stone, or nothing.
QString cellContent(const Form1 &form, int cell) {
    const int16_t code = form.board[cell];
    if (form.IsKamen(cell))
        return spoken::say(spoken::kStone);
    if (!isChicken(code))
        return spoken::say(spoken::kEmpty);
    QString text = chickenName(code);
    if (form.superKind[cell] != power::None)
        text += QStringLiteral(", ") + spoken::say(spoken::kPowers[power::stockIndex(form.superKind[cell])]);
    if (form.moveState == move_state::Selected && form.selected == cell)
        text += QStringLiteral(", ") + spoken::say(spoken::kSelected);
    return text;
}

QString queueContent(const Form1 &form) {
    QStringList names;
    for (int i = 0; i < kQueue; ++i) {
        if (form.NextP[i].visible)
            names << chickenName(form.nextColours[i]);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

// One thing painted on the board: its place, role, name and value, read
// from the core whenever asked.
class BoardItemAccessible : public QAccessibleInterface {
public:
    using Describe = std::function<QString(QAccessible::Text)>;
    BoardItemAccessible(BoardAccessible *board, const BoardView &view, const Panel &panel, QAccessible::Role role,
                        Describe describe)
        : board_(board), view_(view), panel_(panel), role_(role), describe_(std::move(describe)) {}

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return board_->window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return board_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override { return describe_(t); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return view_.onScreen(panel_.screenGeometry()); }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !panel_.visible;
        state.focusable = role_ == QAccessible::Cell;
        state.focused = board_->focusChild() == this;
        return state;
    }

private:
    BoardAccessible *board_;
    const BoardView &view_;
    const Panel &panel_;
    QAccessible::Role role_;
    Describe describe_;
};

BoardAccessible::BoardAccessible(QWidget *widget, const BoardView &view)
    : QAccessibleWidget(widget, QAccessible::Client), view_(view), form_(view.form()) {
    const auto add = [this](const Panel &panel, QAccessible::Role role, BoardItemAccessible::Describe what) {
        items_.push_back(
            QAccessible::registerAccessibleInterface(new BoardItemAccessible(this, view_, panel, role, what)));
    };
    const auto named = [this](auto name, auto value) {
        return [this, name, value](QAccessible::Text t) {
            if (t == QAccessible::Name)
                return name();
            return t == QAccessible::Value ? value() : QString();
        };
    };
    const auto says = [](const char *text) { return [text] { return spoken::say(text); }; };
    const auto caption = [](const Panel &panel) { return [&panel] { return panel.caption; }; };

    for (int cell = 0; cell < kCells; ++cell) {
        add(form_.Polje[cell], QAccessible::Cell, [this, cell](QAccessible::Text t) {
            if (t == QAccessible::Value)
                return cellContent(form_, cell);
            if (t != QAccessible::Name)
                return QString();
            return spoken::say(spoken::kCell)
                .arg(cell / kColumns + 1)
                .arg(cell % kColumns + 1)
                .arg(cellContent(form_, cell));
        });
    }
    add(form_.NextP[0], QAccessible::StaticText, named(says(spoken::kQueue), [this] { return queueContent(form_); }));
    add(form_.labScore, QAccessible::StaticText, named(says(spoken::kScore), caption(form_.labScore)));
    add(form_.labPlus, QAccessible::StaticText, named(says(spoken::kBonus), caption(form_.labPlus)));
    for (int i = 0; i < power::Kinds; ++i) {
        add(form_.Alat[i], QAccessible::StaticText,
            named([i] { return spoken::say(spoken::kStock).arg(spoken::say(spoken::kPowers[i])); },
                  caption(form_.Alat[i])));
    }
    for (int i = 0; i < static_cast<int>(form_.labStat.size()); ++i) {
        add(form_.labStat[i], QAccessible::StaticText,
            named([i] { return spoken::say(spoken::kStatistics).arg(i + 1); }, caption(form_.labStat[i])));
    }
    add(form_.labCTime, QAccessible::StaticText, named(says(spoken::kCountdown), caption(form_.labCTime)));
    add(form_.cmdRnd, QAccessible::Button,
        named([] { return spoken::say(spoken::kRedraw) + QStringLiteral(" (F5)"); }, [] { return QString(); }));
}

BoardAccessible::~BoardAccessible() {
    for (QAccessible::Id id : items_)
        QAccessible::deleteAccessibleInterface(id);
}

int BoardAccessible::childCount() const { return static_cast<int>(items_.size()); }

QAccessibleInterface *BoardAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return QAccessible::accessibleInterface(items_[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (QAccessible::accessibleInterface(items_[i]) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *item = child(i);
        if (!item->state().invisible && item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface *BoardAccessible::focusChild() const {
    const int cell = view_.cursorCell();
    return cell >= 0 ? child(cell) : nullptr;
}

void BoardAccessible::install() {
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        auto *widget = qobject_cast<QWidget *>(object);
        if (const auto *view = dynamic_cast<const BoardView *>(widget))
            return new BoardAccessible(widget, *view);
        return nullptr;
    });
}

void BoardAccessible::announceCell(QWidget *widget, int cell) {
    if (!QAccessible::isActive() || cell < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}
