// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "invaders/invaders_window.h"
#include "support/game_fixture.h"

#include <memory>

// The mini-game opened over a loaded main window, everything on the virtual clock.
class InvadersFixture : public GameFixture {
protected:
    void SetUp() override {
        load();
        inv = std::make_unique<frmInv>(*form, services);
        inv->Form_Load();
    }
    void TearDown() override {
        inv.reset();
        GameFixture::TearDown();
    }

    std::unique_ptr<frmInv> inv;
};
