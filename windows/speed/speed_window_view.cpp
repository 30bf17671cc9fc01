// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/speed/speed_window_view.h"

#include "platform/dialog_flags.h"
#include "platform/panel_canvas.h"
#include "windows/speed/speed_window.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

std::vector<const Panel *> panelsOf(const frmSpeed &core) {
    std::vector<const Panel *> panels;
    for (const Panel &cell : core.Polje)
        panels.push_back(&cell);
    panels.push_back(&core.Label1);
    panels.push_back(&core.Label2);
    return panels;
}

} // namespace

SpeedWindowView::SpeedWindowView(frmSpeed &core, Clock &clock, QWidget *owner)
    : QDialog(owner), core_(core), canvas_(new PanelCanvas(clock, panelsOf(core), this)) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize);
    canvas_->setGeometry(rect());
    canvas_->setBackground(QColor::fromRgba(frmSpeed::kBackColor), &core.background,
                           QPoint(0, frmSpeed::kBackgroundTop));

    danceBar_ = makeBar(core.Scroll1, [this](int value) { core_.Scroll1_Change(value); });
    walkBar_ = makeBar(core.Scroll, [this](int value) { core_.Scroll_Change(value); });
    defaults_ = makeButton(core.Def);
    close_ = makeButton(core.cmdClose);
    close_->setDefault(true);
    connect(defaults_, &QPushButton::clicked, this, [this] {
        core_.Def_Click();
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        core_.cmdClose_Click();
        accept();
    });

    core.setChanged([this] { refresh(); });
    refresh();
}

QScrollBar *SpeedWindowView::makeBar(const ScrollBar &model, std::function<void(int)> change) {
    auto *bar = new QScrollBar(Qt::Horizontal, canvas_);
    bar->setGeometry(model.geometry);
    bar->setRange(model.min, model.max);
    bar->setSingleStep(model.smallChange);
    bar->setPageStep(model.largeChange);
    bar->setValue(model.value);
    // Reached by Tab, and the arrows move the thumb the way they point.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(false);
    // valueChanged comes with every step and with every movement of the
    // thumb while it is dragged, so the preview follows the drag.
    connect(bar, &QScrollBar::valueChanged, this, [this, change = std::move(change)](int value) {
        change(value);
        refresh();
    });
    return bar;
}

QPushButton *SpeedWindowView::makeButton(const Panel &model) {
    auto *button = new QPushButton(model.caption, canvas_);
    button->setGeometry(model.geometry);
    return button;
}

void SpeedWindowView::refresh() {
    for (auto [bar, model] : {std::pair{walkBar_, &core_.Scroll}, std::pair{danceBar_, &core_.Scroll1}}) {
        const QSignalBlocker quiet(bar);
        bar->setValue(model->value);
    }
    canvas_->refresh();
}

void SpeedWindowView::done(int result) {
    core_.Form_Unload();
    core_.setChanged({});
    QDialog::done(result);
}
