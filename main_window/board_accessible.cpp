// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window/board_accessible.h"

#include "game/layout.h"
#include "main_window/board_view.h"
#include "main_window/main_window_core.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <span>
#include <utility>

namespace {

// The texts a screen reader speaks, read through say() in the language shown.
// clang-format off
namespace spoken {
// The list is indexed by colour code from 0 to Colours - 1. QT_TRANSLATE_NOOP only marks each text
// for translation; say() translates it when it is spoken.
constexpr const char *kColours[code::Colours] = {
    QT_TRANSLATE_NOOP("ScreenReader", "red"), QT_TRANSLATE_NOOP("ScreenReader", "blue"),
    QT_TRANSLATE_NOOP("ScreenReader", "green"), QT_TRANSLATE_NOOP("ScreenReader", "yellow"),
    QT_TRANSLATE_NOOP("ScreenReader", "purple"), QT_TRANSLATE_NOOP("ScreenReader", "orange"),
    QT_TRANSLATE_NOOP("ScreenReader", "turquoise"), QT_TRANSLATE_NOOP("ScreenReader", "pink"),
    QT_TRANSLATE_NOOP("ScreenReader", "white")};
constexpr const char *kJoker = QT_TRANSLATE_NOOP("ScreenReader", "joker");
// The text starts with a space because it is appended directly after a colour: "red" + " chicken".
constexpr const char *kChicken = QT_TRANSLATE_NOOP("ScreenReader", " chicken"); // after a colour
constexpr const char *kEmpty = QT_TRANSLATE_NOOP("ScreenReader", "empty");
constexpr const char *kStone = QT_TRANSLATE_NOOP("ScreenReader", "stone");
// The list is indexed by power::stockIndex(kind), both for a chicken's power in a cell and for the
// name of a stock counter.
constexpr const char *kPowers[power::Kinds] = {
    QT_TRANSLATE_NOOP("ScreenReader", "Pilot"), QT_TRANSLATE_NOOP("ScreenReader", "Ghost"),
    QT_TRANSLATE_NOOP("ScreenReader", "Boxer")};
constexpr const char *kSelected = QT_TRANSLATE_NOOP("ScreenReader", "selected");
// The placeholders are filled by arg() in order: row, column, content.
constexpr const char *kCell = QT_TRANSLATE_NOOP("ScreenReader", "row %1, column %2: %3"); // row, column, what stands there
constexpr const char *kQueue = QT_TRANSLATE_NOOP("ScreenReader", "Next three");
constexpr const char *kScore = QT_TRANSLATE_NOOP("ScreenReader", "Score");
constexpr const char *kBonus = QT_TRANSLATE_NOOP("ScreenReader", "Bonus");
constexpr const char *kStock = QT_TRANSLATE_NOOP("ScreenReader", "%1 stock"); // the power's name
constexpr const char *kOnBoard = QT_TRANSLATE_NOOP("ScreenReader", "On the board, %1"); // a colour
constexpr const char *kCountdown = QT_TRANSLATE_NOOP("ScreenReader", "Clean time left");
constexpr const char *kRedraw = QT_TRANSLATE_NOOP("ScreenReader", "Re-draw the next three");

// Translation happens on every call, and each child name calls say() when it is read. A change of
// language therefore shows up the next time a screen reader asks.
QString say(const char *text) { return QCoreApplication::translate("ScreenReader", text); }
} // namespace spoken
// clang-format on

// A label followed by what it shows: "Score: 1234".
QString labelled(const QString &label, const QString &shown) {
    // With nothing shown, the label stands alone with no colon, as an empty queue reads just "Next
    // three".
    return shown.isEmpty() ? label : label + QStringLiteral(": ") + shown;
}

// The Joker is tested first. Any other code outside 0 to Colours - 1 is spoken as empty.
QString chickenName(int16_t colour) {
    if (colour == code::Joker)
        return spoken::say(spoken::kJoker);
    if (colour < 0 || colour >= code::Colours)
        return spoken::say(spoken::kEmpty);
    return spoken::say(spoken::kColours[colour]) + spoken::say(spoken::kChicken);
}

// What stands in a cell: a chicken with its power and whether it is
// selected, a stone, or nothing.
QString cellContent(const MainWindowCore &form, int cell) {
    // A stone is tested before the chicken check, and an empty cell before the power and selection
    // suffixes, giving for example "red chicken, Pilot, selected".
    const int16_t code = form.board[cell];
    if (form.isStone(cell))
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

// Only visible queue panels are named. When none is visible the result is empty, and labelled()
// then speaks the label alone.
QString queueContent(const MainWindowCore &form) {
    QStringList names;
    for (int i = 0; i < kQueue; ++i) {
        if (form.queuePanels[i].visible)
            names << chickenName(form.nextColours[i]);
    }
    return names.join(QStringLiteral(", "));
}

// The countdown shows "09"; spoken, the seconds need no leading zero.
QString secondsLeft(const QString &caption) {
    // Turns "09" into 9. A caption that does not parse as a number is spoken as it stands.
    bool number = false;
    const int seconds = caption.toInt(&number);
    return number ? QString::number(seconds) : caption;
}

// The same key is used in the button's spoken name and as its press key, matching the F5 the board
// cursor handles.
constexpr QLatin1String kRedrawKey("F5");

} // namespace

// The cells are added first and in order, so child index equals cell number. focusChild() and
// announceCell() depend on this. After the cells come the queue, score, bonus, stock counters,
// statistics, countdown and re-draw button.
BoardAccessible::BoardAccessible(QWidget *widget, BoardView &view)
    : QAccessibleWidget(widget, QAccessible::Client), view_(view), form_(view.form()) {
    // One thing painted in one or more panels (the queue in three).
    const auto add = [this](std::span<const Panel> panels, QAccessible::Role role, std::function<QString()> name,
                            std::function<void()> press = {}, QString pressKey = {}) {
        // The rectangle is rebuilt on each query from the union of the panels' geometries, so it
        // follows the window's current size and position.
        const auto rect = [this, panels] {
            QRect area;
            for (const Panel &panel : panels)
                area |= panel.screenGeometry();
            return view_.onScreen(area);
        };
        // An item counts as shown while at least one of its panels is visible.
        const auto shown = [panels] {
            return std::any_of(panels.begin(), panels.end(), [](const Panel &panel) { return panel.visible; });
        };
        // Only cells take keyboard focus; labels and the button do not.
        items_.add(new PaintedAccessible(this, {.role = role,
                                                .name = std::move(name),
                                                .rect = rect,
                                                .isShown = shown,
                                                .focusable = role == QAccessible::Cell,
                                                .onPress = std::move(press),
                                                .pressKey = std::move(pressKey)}));
    };
    // A label of the board followed by what its panels show.
    const auto label = [add](std::span<const Panel> panels, std::function<QString()> name,
                             std::function<QString()> shown) {
        add(panels, QAccessible::StaticText, [name, shown] { return labelled(name(), shown()); });
    };
    const auto one = [](const Panel &panel) { return std::span<const Panel>(&panel, 1); };
    const auto says = [](const char *text) { return [text] { return spoken::say(text); }; };
    // The panel is captured by reference, so each read gets the caption as it is now.
    const auto caption = [](const Panel &panel) { return [&panel] { return panel.caption; }; };

    for (int cell = 0; cell < kCells; ++cell) {
        // A cell numbered kColumns * 2 + 4 reads as row 3, column 5.
        add(one(form_.cellPanels[cell]), QAccessible::Cell, [this, cell] {
            return spoken::say(spoken::kCell)
                .arg(cell / kColumns + 1)
                .arg(cell % kColumns + 1)
                .arg(cellContent(form_, cell));
        });
    }
    label(form_.queuePanels, says(spoken::kQueue), [this] { return queueContent(form_); });
    label(one(form_.scoreLabel), says(spoken::kScore), caption(form_.scoreLabel));
    label(one(form_.bonusLabel), says(spoken::kBonus), caption(form_.bonusLabel));
    for (int i = 0; i < power::Kinds; ++i) {
        label(
            one(form_.stockCounters[i]),
            [i] { return spoken::say(spoken::kStock).arg(spoken::say(spoken::kPowers[i])); },
            caption(form_.stockCounters[i]));
    }
    // Each statistics index also indexes kColours, so this list must be no longer than
    // code::Colours.
    for (int colour = 0; colour < static_cast<int>(form_.statisticsLabels.size()); ++colour) {
        label(
            one(form_.statisticsLabels[colour]),
            [colour] { return spoken::say(spoken::kOnBoard).arg(spoken::say(spoken::kColours[colour])); },
            caption(form_.statisticsLabels[colour]));
    }
    label(one(form_.cleanTimeCountdown), says(spoken::kCountdown),
          [this] { return secondsLeft(form_.cleanTimeCountdown.caption); });
    add(
        one(form_.redrawButton), QAccessible::Button,
        [] { return spoken::say(spoken::kRedraw) + QStringLiteral(" (") + kRedrawKey + QLatin1Char(')'); },
        [this] { view_.clickRedraw(); }, kRedrawKey);
}

// The cursor reports -1 while it is hidden, which leaves no focused child. Any other value is both
// the cell number and the child index.
QAccessibleInterface *BoardAccessible::focusChild() const {
    const int cell = view_.cursorCell();
    return cell >= 0 ? child(cell) : nullptr;
}

void BoardAccessible::install() {
    // std::exchange returns the flag's earlier value, so only the first call installs the factory.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    // The class name is ignored. Widgets that are not a BoardView get nullptr, which leaves them
    // to Qt's other factories.
    QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
        auto *widget = qobject_cast<QWidget *>(object);
        if (auto *view = dynamic_cast<BoardView *>(widget))
            return new BoardAccessible(widget, *view);
        return nullptr;
    });
}

void BoardAccessible::announceCell(QWidget *widget, int cell) {
    // Does nothing while no assistive technology listens or the cursor is hidden. The event's
    // child index is the cell number.
    if (!QAccessible::isActive() || cell < 0)
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}

void BoardAccessible::announceChanges(QWidget *widget) {
    if (!QAccessible::isActive())
        return;
    // The dynamic_cast skips a widget whose interface is not a BoardAccessible.
    if (auto *board = dynamic_cast<BoardAccessible *>(QAccessible::queryAccessibleInterface(widget)))
        board->items_.announceRenames();
}
