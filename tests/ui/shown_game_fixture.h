// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/form1_canvas_view.h"
#include "game/form1_view.h"
#include "support/game_fixture.h"

#include <memory>

// A fixture's loaded game shown in the real main window.
template <typename Base = LoadedGameFixture> class ShownGameFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        view = std::make_unique<Form1View>(*this->form, this->clock);
        view->show();
        view->refresh();
    }
    void TearDown() override {
        view.reset();
        Base::TearDown();
    }
    Form1Canvas &canvas() { return *view->canvas(); }

    std::unique_ptr<Form1View> view;
};
