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

// The canvas paints all 21 cells, cell 0 included, and the two labels, while the bars and buttons
// are real widgets laid on top of it.
std::vector<const Panel *> panelsOf(const SpeedWindow &core) {
    std::vector<const Panel *> panels;
    for (const Panel &cell : core.cells)
        panels.push_back(&cell);
    panels.push_back(&core.danceLabel);
    panels.push_back(&core.walkLabel);
    return panels;
}

} // namespace

SpeedWindowView::SpeedWindowView(SpeedWindow &core, Clock &clock, QWidget *owner)
    : QDialog(owner), core_(core), canvas_(new PanelCanvas(clock, panelsOf(core), this)) {
    setWindowFlags(kFixedDialogFlags);
    setWindowTitle(core.caption);
    setFixedSize(core.clientSize);
    canvas_->setGeometry(rect());
    // The background picture is placed 300 down, matching the part of the main window's background
    // behind this window.
    canvas_->setBackground(QColor::fromRgba(SpeedWindow::kBackColor), &core.background,
                           QPoint(0, SpeedWindow::kBackgroundTop));

    danceBar_ = makeBar(core.danceBar, [this](int value) { core_.danceBarChanged(value); });
    walkBar_ = makeBar(core.walkBar, [this](int value) { core_.walkBarChanged(value); });
    defaults_ = makeButton(core.defaultsButton);
    close_ = makeButton(core.closeButton);
    // Making Close the default button lets Enter close the window.
    close_->setDefault(true);
    connect(defaults_, &QPushButton::clicked, this, [this] {
        core_.defaultsClicked();
        // defaultsClicked changes the core's bars without any widget signal, so refresh is needed
        // to move the thumbs.
        refresh();
    });
    connect(close_, &QPushButton::clicked, this, [this] {
        core_.closeClicked();
        accept();
    });

    // The core calls refresh after every preview tick; done clears this again, so ticks stop
    // reaching the view once it closes.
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
        // The core clamps the value and retimes its preview before refresh copies the value back
        // to both bars.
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
    for (auto [bar, model] : {std::pair{walkBar_, &core_.walkBar}, std::pair{danceBar_, &core_.danceBar}}) {
        // The blocker keeps setValue from raising valueChanged, which would call the core and
        // refresh again.
        const QSignalBlocker quiet(bar);
        bar->setValue(model->value);
    }
    canvas_->refresh();
}

void SpeedWindowView::done(int result) {
    // Every way of closing ends in done, so the core stores the values first; after the close
    // button, this second call does nothing.
    core_.close();
    core_.setChanged({});
    QDialog::done(result);
}
