// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/layout.h"
#include "main_window/main_window_canvas.h"
#include "main_window/main_window_view.h"
#include "support/game_fixture.h"

#include <QCoreApplication>

#include <memory>

// A fixture's loaded game shown in the real main window.
template <typename Base = LoadedGameFixture> class ShownGameFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        view = std::make_unique<MainWindowView>(*this->form, this->clock);
        view->show();
        // The board at its own size, even where the test screen is too
        // small for it at this density and the window opened smaller.
        view->resize(view->size() - view->canvas()->size() + layout::kClientArea);
        QCoreApplication::processEvents();
        view->refresh();
    }
    void TearDown() override {
        view.reset();
        Base::TearDown();
    }
    MainWindowCanvas &canvas() { return *view->canvas(); }

    std::unique_ptr<MainWindowView> view;
};
