// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_accessible.h"

#include "game/layout.h"
#include "main_window/board_view.h"
#include "main_window/form1.h"

#include <QWidget>

#include <algorithm>
#include <span>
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
constexpr Bilingual kStock{"%1 stock", "%1 u zalihi"}; // the power's name
constexpr Bilingual kOnBoard{"On the board, %1", "Na tabli, %1"}; // a colour
constexpr Bilingual kCountdown{"Clean time left", "Preostalo vreme ciscenja"};
constexpr Bilingual kRedraw{"Re-draw the next three", "Ponovo izvuci sledeca tri"};
} // namespace spoken
// clang-format on

// A label followed by what it shows: "Score: 1234".
QString labelled(const QString &label, const QString &shown) {
    return shown.isEmpty() ? label : label + QStringLiteral(": ") + shown;
}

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

// The countdown shows "09"; spoken, the seconds need no leading zero.
QString secondsLeft(const QString &caption) {
    bool number = false;
    const int seconds = caption.toInt(&number);
    return number ? QString::number(seconds) : caption;
}

constexpr QLatin1String kRedrawKey("F5");

} // namespace

BoardAccessible::BoardAccessible(QWidget *widget, BoardView &view)
    : QAccessibleWidget(widget, QAccessible::Client), view_(view), form_(view.form()) {
    // One thing painted in one or more panels (the queue in three).
    const auto add = [this](std::span<const Panel> panels, QAccessible::Role role, std::function<QString()> name,
                            std::function<void()> press = {}, QString pressKey = {}) {
        const auto rect = [this, panels] {
            QRect area;
            for (const Panel &panel : panels)
                area |= panel.screenGeometry();
            return view_.onScreen(area);
        };
        const auto shown = [panels] {
            return std::any_of(panels.begin(), panels.end(), [](const Panel &panel) { return panel.visible; });
        };
        items_.add(new PaintedAccessible(this, {.role = role,
                                                .name = std::move(name),
                                                .rect = rect,
                                                .shown = shown,
                                                .focusable = role == QAccessible::Cell,
                                                .press = std::move(press),
                                                .pressKey = std::move(pressKey)}));
    };
    // A label of the board followed by what its panels show.
    const auto label = [this, add](std::span<const Panel> panels, std::function<QString(int16_t)> name,
                                   std::function<QString()> shown) {
        add(panels, QAccessible::StaticText, [this, name, shown] { return labelled(name(form_.language), shown()); });
    };
    const auto one = [](const Panel &panel) { return std::span<const Panel>(&panel, 1); };
    const auto says = [](const Bilingual &text) { return [&text](int16_t language) { return text.in(language); }; };
    const auto caption = [](const Panel &panel) { return [&panel] { return panel.caption; }; };

    for (int cell = 0; cell < kCells; ++cell) {
        add(one(form_.Polje[cell]), QAccessible::Cell, [this, cell] {
            return spoken::kCell.in(form_.language)
                .arg(cell / kColumns + 1)
                .arg(cell % kColumns + 1)
                .arg(cellContent(form_, cell));
        });
    }
    label(form_.NextP, says(spoken::kQueue), [this] { return queueContent(form_); });
    label(one(form_.labScore), says(spoken::kScore), caption(form_.labScore));
    label(one(form_.labPlus), says(spoken::kBonus), caption(form_.labPlus));
    for (int i = 0; i < power::Kinds; ++i) {
        label(
            one(form_.Alat[i]),
            [i](int16_t language) { return spoken::kStock.in(language).arg(spoken::kPowers[i].in(language)); },
            caption(form_.Alat[i]));
    }
    for (int colour = 0; colour < static_cast<int>(form_.labStat.size()); ++colour) {
        label(
            one(form_.labStat[colour]),
            [colour](int16_t language) {
                return spoken::kOnBoard.in(language).arg(spoken::kColours[colour].in(language));
            },
            caption(form_.labStat[colour]));
    }
    label(one(form_.labCTime), says(spoken::kCountdown), [this] { return secondsLeft(form_.labCTime.caption); });
    add(
        one(form_.cmdRnd), QAccessible::Button,
        [this] { return spoken::kRedraw.in(form_.language) + QStringLiteral(" (") + kRedrawKey + QLatin1Char(')'); },
        [this] { view_.clickRedraw(); }, kRedrawKey);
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
        if (auto *view = dynamic_cast<BoardView *>(widget))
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

void BoardAccessible::announceChanges(QWidget *widget) {
    if (!QAccessible::isActive())
        return;
    if (auto *board = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(widget)))
        board->items_.announceRenames();
}
