// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_accessible.h"

#include "game/layout.h"
#include "main_window/board_cursor.h"
#include "main_window/board_view.h"
#include "main_window/form1.h"
#include "main_window/form1_canvas_view.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace {

// The texts a screen reader speaks, English and Serbian side by side.
// clang-format off
namespace spoken {
constexpr Bilingual kColours[code::Colours] = {
    {"red", "crveno"}, {"blue", "plavo"}, {"green", "zeleno"}, {"yellow", "zuto"}, {"purple", "ljubicasto"},
    {"orange", "narandzasto"}, {"turquoise", "tirkizno"}, {"pink", "roze"}, {"white", "belo"}};
constexpr Bilingual kJoker{"joker", "dzoker"};
constexpr Bilingual kChicken{" chicken", " pile"}; // after a colour
constexpr Bilingual kEmpty{"empty", "prazno"};
constexpr Bilingual kStone{"stone", "kamen"};
constexpr Bilingual kPowers[power::Kinds] = {{"Pilot", "Pilot"}, {"Ghost", "Duh"}, {"Boxer", "Bokser"}};
constexpr Bilingual kSelected{"selected", "izabrano"};
constexpr Bilingual kCell{"row %1, column %2: %3", "red %1, kolona %2: %3"}; // row, column, what stands there
constexpr Bilingual kQueue{"Next three", "Sledeca tri"};
constexpr Bilingual kScore{"Score", "Rezultat"};
constexpr Bilingual kBonus{"Bonus", "Bonus"};
constexpr Bilingual kStock{"%1 stock", "Zaliha: %1"}; // the power's name
constexpr Bilingual kStatistics{"Statistics %1", "Statistika %1"};
constexpr Bilingual kCountdown{"Clean time left", "Preostalo vreme ciscenja"};
constexpr Bilingual kRedraw{"Re-draw the next three", "Ponovo izvuci sledeca tri"};
} // namespace spoken
// clang-format on

QString chickenName(int16_t language, int16_t colour) {
    if (colour == code::Joker)
        return spoken::kJoker.in(language);
    if (colour < 0 || colour >= code::Colours)
        return spoken::kEmpty.in(language);
    return spoken::kColours[colour].in(language) + spoken::kChicken.in(language);
}

// What stands in a cell: a chicken with its power and whether it is
// selected, a stone, or nothing.
QString cellContent(const Form1 &form, int cell) {
    const int16_t language = form.language;
    const int16_t code = form.board[cell];
    if (form.IsKamen(cell))
        return spoken::kStone.in(language);
    if (!isChicken(code))
        return spoken::kEmpty.in(language);
    QString text = chickenName(language, code);
    if (form.superKind[cell] != power::None)
        text += QStringLiteral(", ") + spoken::kPowers[power::stockIndex(form.superKind[cell])].in(language);
    if (form.moveState == move_state::Selected && form.selected == cell)
        text += QStringLiteral(", ") + spoken::kSelected.in(language);
    return text;
}

QString queueContent(const Form1 &form) {
    QStringList names;
    for (int i = 0; i < kQueue; ++i) {
        if (form.NextP[i].visible)
            names << chickenName(form.language, form.nextColours[i]);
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
                return name(form_.language);
            return t == QAccessible::Value ? value() : QString();
        };
    };
    const auto says = [](const Bilingual &text) { return [&text](int16_t language) { return text.in(language); }; };
    const auto caption = [](const Panel &panel) { return [&panel] { return panel.caption; }; };

    for (int cell = 0; cell < kCells; ++cell) {
        add(form_.Polje[cell], QAccessible::Cell, [this, cell](QAccessible::Text t) {
            if (t == QAccessible::Value)
                return cellContent(form_, cell);
            if (t != QAccessible::Name)
                return QString();
            return spoken::kCell.in(form_.language)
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
            named([i](int16_t language) { return spoken::kStock.in(language).arg(spoken::kPowers[i].in(language)); },
                  caption(form_.Alat[i])));
    }
    for (int i = 0; i < static_cast<int>(form_.labStat.size()); ++i) {
        add(form_.labStat[i], QAccessible::StaticText,
            named([i](int16_t language) { return spoken::kStatistics.in(language).arg(i + 1); },
                  caption(form_.labStat[i])));
    }
    add(form_.labCTime, QAccessible::StaticText, named(says(spoken::kCountdown), caption(form_.labCTime)));
    add(form_.cmdRnd, QAccessible::Button,
        named([](int16_t language) { return spoken::kRedraw.in(language) + QStringLiteral(" (F5)"); },
              [] { return QString(); }));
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
