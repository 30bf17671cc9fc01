// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/speed/speed_window.h"

#include "assets/picture_catalog.h"
#include "game/main_window.h"
#include "platform/dialog_frame.h"
#include "platform/game_settings.h"
#include "platform/picture_theme.h"
#include "windows/speed/speed_texts.h"

namespace {

// Cells stand one pixel apart: a 40-pixel cell plus 1 gives a step of 41.
constexpr int kCellStep = SpeedWindow::kCellSize + 1;
constexpr int kMargin = 10;
constexpr int kDanceRowTop = 20;
constexpr int kWalkRowTop = 70;
constexpr int kLabelGap = 7; // between a label and its bar
constexpr int kBarStep = 22; // from the dance bar down to the walk bar
constexpr int kBarHeight = 17;
constexpr QSize kButton(81, 25);

QRect cellRect(int left, int top) { return QRect(left, top, SpeedWindow::kCellSize, SpeedWindow::kCellSize); }

} // namespace

// Both timers start with interval 0 and stay off until open sets their intervals and enables them.
SpeedWindow::SpeedWindow(const Services &services, MainWindow &main) : services_(services), main_(main) {
    auto make = [this](const char *name, void (SpeedWindow::*tick)()) {
        auto timer = services_.clock.createTimer(QLatin1String(name), 0);
        // Each tick runs the core's step and then changed_, so the view repaints; after the view
        // clears changed_, the check skips it.
        timer->setHandler([this, tick] {
            (this->*tick)();
            if (changed_)
                changed_();
        });
        return timer;
    };
    walkTimer = make("frmSpeed.Timer1", &SpeedWindow::walkTick);
    danceTimer = make("frmSpeed.Timer2", &SpeedWindow::danceTick);
    using game_settings::kDanceTime;
    using game_settings::kWalkSpeed;
    // The bars start at their range minimum; open then moves them to the main window's values.
    walkBar = ScrollBar{kWalkSpeed.minimum, kWalkSpeed.maximum, 50, 50, kWalkSpeed.minimum, {}};
    danceBar = ScrollBar{kDanceTime.minimum, kDanceTime.maximum, 100, 500, kDanceTime.minimum, {}};
    // Only cell 0 gets a geometry here, because layOut copies cell 0 into every other cell before
    // moving it.
    cells[0].geometry = cellRect(0, 0);
}

SpeedWindow::~SpeedWindow() = default;

void SpeedWindow::open() {
    // layOut copies cell 0 over cells 1 to 20, so it has to run before their pictures are set
    // below; run afterwards, it would replace each cell's picture and animated flag with those of
    // cell 0.
    layOut();
    setCaptions();

    setWalkBar(main_.walkSpeed());
    setDanceBar(main_.danceTime());

    // Cell 0 holds the picture that every other cell copies; the dancers start animated, and the
    // walker in cell 1 starts still.
    cells[0].show(pictures::walking(1));
    cells[0].animated = true;
    for (int i = kFirstDancer; i <= kLastDancer; ++i) {
        cells[i].show(cells[0].picture);
        cells[i].animated = true;
    }
    cells[1].show(cells[0].picture);
    cells[1].animated = false;

    background = pictures::byName(QStringLiteral("background"));

    walkerCell = 1;
    // The intervals are set here from the bars because setWalkBar and setDanceBar skip the change
    // call when the main window's value equals the bar's starting minimum.
    walkTimer->setInterval(walkBar.value);
    walkTimer->setEnabled(true);
    danceTimer->setInterval(danceBar.value);
    danceTimer->setEnabled(true);
}

void SpeedWindow::layOut() {
    // Cells 1 to 15 go in the walk row at top 70 and cells 16 to 20 in the dance row at top 20;
    // for example, cell 3 is column 2 with left 10 + 2 × 41 = 92, and cell 18 is also column 2, at
    // the same left but top 20.
    for (int i = 1; i <= kLastDancer; ++i) {
        cells[i] = cells[0];
        cells[i].visible = true;
        const bool dancer = i >= kFirstDancer;
        const int column = dancer ? i - kFirstDancer : i - 1;
        cells[i].moveTo(kMargin + column * kCellStep, dancer ? kDanceRowTop : kWalkRowTop);
    }
    const QRect first = cells[kFirstDancer].geometry;
    const QRect ninth = cells[9].geometry;
    const QRect thirteenth = cells[13].geometry;
    const QRect fourteenth = cells[14].geometry;
    // Bars run from cell 9 to 20 pixels past cell 13: cell 9's left is 10 + 8 × 41 = 338 and cell
    // 13's is 502, so the width is 502 - 338 + 20 = 184.
    const int barWidth = thirteenth.left() - ninth.left() + 20;

    // The labels are right-aligned and end a little left of their bars; they
    // may take the room between the dance row and that point.
    const int labelLeft = cells[kLastDancer].geometry.right() + 1 + kLabelGap;
    // Cell 20 ends at 213, so labels start at 213 + 1 + 7 = 221 and are 338 - 7 - 221 = 110 wide.
    const int labelWidth = ninth.left() - kLabelGap - labelLeft;
    for (Panel *label : {&danceLabel, &walkLabel}) {
        label->align = Panel::Align::Right;
        label->bold = true;
        label->foreColor = picture_theme::backgroundInk(picture_theme::current());
        label->visible = true;
    }
    danceLabel.geometry = QRect(labelLeft, first.top(), labelWidth, kBarHeight);
    // The walk label and bar are the dance ones moved 22 down, so both pairs share a left edge and
    // a width.
    walkLabel.geometry = danceLabel.geometry.translated(0, kBarStep);
    danceBar.geometry = QRect(ninth.left(), first.top(), barWidth, kBarHeight);
    walkBar.geometry = danceBar.geometry.translated(0, kBarStep);

    // The defaults button sits at cell 14's left (543) on the dance row's top; the close button
    // sits under it at cell 14's bottom (109) plus 1 plus 10, which is 120.
    defaultsButton.geometry = QRect(QPoint(fourteenth.left(), first.top()), kButton);
    closeButton.geometry = QRect(QPoint(defaultsButton.geometry.left(), fourteenth.bottom() + 1 + 10), kButton);
    defaultsButton.visible = closeButton.visible = true;

    // The outer size works out to 15 × 40 + 34 = 634 wide and 25 + 40 + 70 + 45 = 180 high;
    // dialog_frame::clientOf turns it into the client size.
    const QSize outer(kWalkCells * kCellSize + 34, closeButton.geometry.height() + kCellSize + 70 + 45);
    clientSize = dialog_frame::clientOf(outer);
}

void SpeedWindow::setCaptions() {
    caption = speed_texts::caption();
    danceLabel.caption = speed_texts::danceLabel();
    walkLabel.caption = speed_texts::walkLabel();
    defaultsButton.caption = speed_texts::defaults();
    closeButton.caption = speed_texts::closeButton();
}

// Setting a bar to a new value raises its change event, as moving it does.
void SpeedWindow::setWalkBar(int value) {
    // Clamping first sends out-of-range values to the range's edge, and an unchanged value raises
    // no change event.
    const int v = walkBar.clamped(value);
    if (v != walkBar.value)
        walkBarChanged(v);
}

void SpeedWindow::setDanceBar(int value) {
    const int v = danceBar.clamped(value);
    if (v != danceBar.value)
        danceBarChanged(v);
}

void SpeedWindow::walkBarChanged(int value) {
    // The value is clamped again because the view calls this directly with whatever its bar
    // reports.
    walkBar.value = walkBar.clamped(value);
    walkTimer->setInterval(walkBar.value);
}

void SpeedWindow::danceBarChanged(int value) {
    danceBar.value = danceBar.clamped(value);
    danceTimer->setInterval(danceBar.value);
}

void SpeedWindow::defaultsClicked() {
    setWalkBar(game_settings::kWalkSpeed.defaultValue);
    setDanceBar(game_settings::kDanceTime.defaultValue);
}

void SpeedWindow::closeClicked() { close(); }

void SpeedWindow::walkTick() {
    cells[walkerCell].clear();
    // The walker wraps from cell 15 back to 1, and the cell it leaves is cleared, so only one
    // walker shows.
    walkerCell = walkerCell == kWalkCells ? 1 : walkerCell + 1;
    cells[walkerCell].show(cells[0].picture);
    cells[walkerCell].animated = false;
}

void SpeedWindow::danceTick() {
    // All five dancers switch together: the first dancer's flag decides whether this tick clears
    // the row or shows it again, so the row blinks at the dance time's rate.
    const bool dancing = cells[kFirstDancer].animated;
    for (int i = kFirstDancer; i <= kLastDancer; ++i) {
        if (dancing)
            cells[i].clear();
        else
            cells[i].show(cells[0].picture);
        cells[i].animated = !dancing;
    }
}

void SpeedWindow::close() {
    // The close button calls this through closeClicked, and then the view's done calls it again;
    // the flag makes the second call do nothing.
    if (unloaded_)
        return;
    unloaded_ = true;
    walkTimer->setEnabled(false);
    danceTimer->setEnabled(false);
    // The timers' intervals are handed over because each bar change copies the bar's value into
    // its timer.
    main_.setTimings(walkTimer->interval(), danceTimer->interval());
}
