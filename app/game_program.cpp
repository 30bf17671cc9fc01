// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/game_program.h"

#include "commands/main_menu_view.h"
#include "commands/typed_keys_filter.h"
#include "main_window/main_window_canvas.h"
#include "scores/publication.h"

#include <QApplication>

// The high-score window gives up on a silent web site on its own ticks; the
// web client must not end the request before it does.
static_assert(QtWebClient::kDefaultTimeoutMs > (Publication::kGiveUpAfter + 1) * Publication::kTimeoutInterval);

GameProgram::GameProgram(Host &host)
    : services_{settings_, clock_, random_, sound_, host, web_, browser_, development_, translation_}, form_(services_),
      commands_(form_), view_(form_, clock_) {
    form_.setHallOfFame(&hall_);
    clock_.setAfterTick([this] { view_.refresh(); });

    commands_.endProgram = [this] { view_.close(); };
    commands_.repaint = [this] { view_.canvas()->repaint(); };
    // After a command, a typed key or a click the window shows what changed,
    // the captions of a new language included.
    const auto update = [this] {
        menus_->refresh();
        view_.refresh();
    };
    menus_ = new MainMenuView(form_, commands_, view_, [this] { view_.refresh(); });
    qApp->installEventFilter(new TypedKeysFilter(commands_, view_, update));
    QObject::connect(view_.canvas(), &MainWindowCanvas::surfaceClicked, &view_, [this, update] {
        commands_.surfaceClicked();
        update();
    });
}

void GameProgram::start() {
    form_.start();
    commands_.windowLoaded();
    menus_->refresh();
    view_.refresh();
    view_.show();
}
