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

constexpr int kCellStep = frmSpeed::kCellSize + 1;
constexpr int kMargin = 10;
constexpr int kDanceRowTop = 20;
constexpr int kWalkRowTop = 70;
constexpr int kLabelGap = 7; // between a label and its bar
constexpr int kBarStep = 22; // from the dance bar down to the walk bar
constexpr int kBarHeight = 17;
constexpr QSize kButton(81, 25);

QRect cellRect(int left, int top) { return QRect(left, top, frmSpeed::kCellSize, frmSpeed::kCellSize); }

} // namespace

frmSpeed::frmSpeed(const Services &services, MainWindow &main) : services_(services), main_(main) {
    auto make = [this](const char *name, void (frmSpeed::*tick)()) {
        auto timer = services_.clock.createTimer(QLatin1String(name), 0);
        timer->setHandler([this, tick] {
            (this->*tick)();
            if (changed_)
                changed_();
        });
        return timer;
    };
    Timer1 = make("frmSpeed.Timer1", &frmSpeed::Timer1_Timer);
    Timer2 = make("frmSpeed.Timer2", &frmSpeed::Timer2_Timer);
    using game_settings::kDanceTime;
    using game_settings::kWalkSpeed;
    Scroll = ScrollBar{kWalkSpeed.minimum, kWalkSpeed.maximum, 50, 50, kWalkSpeed.minimum, {}};
    Scroll1 = ScrollBar{kDanceTime.minimum, kDanceTime.maximum, 100, 500, kDanceTime.minimum, {}};
    Polje[0].geometry = cellRect(0, 0);
}

frmSpeed::~frmSpeed() = default;

void frmSpeed::Form_Load() {
    layOut();
    setCaptions();

    setScroll(main_.walkSpeed());
    setScroll1(main_.danceTime());

    Polje[0].show(pictures::MoveImage(1));
    Polje[0].animated = true;
    for (int i = kFirstDancer; i <= kLastDancer; ++i) {
        Polje[i].show(Polje[0].picture);
        Polje[i].animated = true;
    }
    Polje[1].show(Polje[0].picture);
    Polje[1].animated = false;

    background = pictures::byName(QStringLiteral("background"));

    p = 1;
    Timer1->setInterval(Scroll.value);
    Timer1->setEnabled(true);
    Timer2->setInterval(Scroll1.value);
    Timer2->setEnabled(true);
}

void frmSpeed::layOut() {
    for (int i = 1; i <= kLastDancer; ++i) {
        Polje[i] = Polje[0];
        Polje[i].visible = true;
        const bool dancer = i >= kFirstDancer;
        const int column = dancer ? i - kFirstDancer : i - 1;
        Polje[i].moveTo(kMargin + column * kCellStep, dancer ? kDanceRowTop : kWalkRowTop);
    }
    const QRect first = Polje[kFirstDancer].geometry;
    const QRect ninth = Polje[9].geometry;
    const QRect thirteenth = Polje[13].geometry;
    const QRect fourteenth = Polje[14].geometry;
    const int barWidth = thirteenth.left() - ninth.left() + 20;

    // The labels are right-aligned and end a little left of their bars; they
    // may take the room between the dance row and that point.
    const int labelLeft = Polje[kLastDancer].geometry.right() + 1 + kLabelGap;
    const int labelWidth = ninth.left() - kLabelGap - labelLeft;
    for (Panel *label : {&Label1, &Label2}) {
        label->align = Panel::Align::Right;
        label->bold = true;
        label->foreColor = picture_theme::backgroundInk(picture_theme::current());
        label->visible = true;
    }
    Label1.geometry = QRect(labelLeft, first.top(), labelWidth, kBarHeight);
    Label2.geometry = Label1.geometry.translated(0, kBarStep);
    Scroll1.geometry = QRect(ninth.left(), first.top(), barWidth, kBarHeight);
    Scroll.geometry = Scroll1.geometry.translated(0, kBarStep);

    Def.geometry = QRect(QPoint(fourteenth.left(), first.top()), kButton);
    cmdClose.geometry = QRect(QPoint(Def.geometry.left(), fourteenth.bottom() + 1 + 10), kButton);
    Def.visible = cmdClose.visible = true;

    const QSize outer(kWalkCells * kCellSize + 34, cmdClose.geometry.height() + kCellSize + 70 + 45);
    clientSize = dialog_frame::clientOf(outer);
}

void frmSpeed::setCaptions() {
    caption = speed_texts::caption();
    Label1.caption = speed_texts::danceLabel();
    Label2.caption = speed_texts::walkLabel();
    Def.caption = speed_texts::defaults();
    cmdClose.caption = speed_texts::closeButton();
}

// Setting a bar to a new value raises its change event, as moving it does.
void frmSpeed::setScroll(int value) {
    const int v = Scroll.clamped(value);
    if (v != Scroll.value)
        Scroll_Change(v);
}

void frmSpeed::setScroll1(int value) {
    const int v = Scroll1.clamped(value);
    if (v != Scroll1.value)
        Scroll1_Change(v);
}

void frmSpeed::Scroll_Change(int value) {
    Scroll.value = Scroll.clamped(value);
    Timer1->setInterval(Scroll.value);
}

void frmSpeed::Scroll1_Change(int value) {
    Scroll1.value = Scroll1.clamped(value);
    Timer2->setInterval(Scroll1.value);
}

void frmSpeed::Def_Click() {
    setScroll(game_settings::kWalkSpeed.defaultValue);
    setScroll1(game_settings::kDanceTime.defaultValue);
}

void frmSpeed::cmdClose_Click() { Form_Unload(); }

void frmSpeed::Timer1_Timer() {
    Polje[p].clear();
    p = p == kWalkCells ? 1 : p + 1;
    Polje[p].show(Polje[0].picture);
    Polje[p].animated = false;
}

void frmSpeed::Timer2_Timer() {
    const bool dancing = Polje[kFirstDancer].animated;
    for (int i = kFirstDancer; i <= kLastDancer; ++i) {
        if (dancing)
            Polje[i].clear();
        else
            Polje[i].show(Polje[0].picture);
        Polje[i].animated = !dancing;
    }
}

void frmSpeed::Form_Unload() {
    if (unloaded_)
        return;
    unloaded_ = true;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    main_.setTimings(Timer1->interval(), Timer2->interval());
}
