// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/fake_main_window.h"
#include "support/fake_services.h"
#include "windows/invaders/invaders_window.h"

#include <gtest/gtest.h>

#include <memory>

// The mini-game opened over a main window whose language and caption the
// test sets, everything on the virtual clock.
class InvadersFixture : public ::testing::Test, protected FakeServices {
protected:
    void SetUp() override {
        invaders = std::make_unique<InvadersWindow>(main, services);
        invaders->open();
    }
    void TearDown() override { invaders.reset(); }

    FakeMainWindow main{settings};
    std::unique_ptr<InvadersWindow> invaders;
};
