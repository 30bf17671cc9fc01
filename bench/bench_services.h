// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "main_window/main_window_core.h"
#include "support/fake_services.h"

#include <memory>

// A loaded main window on the virtual clock over the tests' fake services,
// with random numbers from `seed`, sound effects off and every question
// answered No, so a finished game stays finished.
class BenchGame : public FakeServices {
public:
    explicit BenchGame(uint64_t seed);
    ~BenchGame();

    MainWindowCore &form() { return *form_; }

private:
    std::unique_ptr<MainWindowCore> form_;
};
