#pragma once

#include "game/form1.h"
#include "platform/services.h"
#include "platform/virtual_clock.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <memory>

// A main window core on the virtual clock with fake services. The window is
// not loaded until a test calls load(), so a test can prepare the settings.
class GameFixture : public ::testing::Test {
protected:
    VirtualClock clock;
    MemorySettingsStore settings;
    ScriptedRandom random;
    RecordingSound sound;
    FakeHost host;
    Services services{settings, clock, random, sound, host};
    std::unique_ptr<Form1> form = std::make_unique<Form1>(services);

    void load() { form->Form_Load(); }

    // An empty board (no stones, nothing selected), for rules tests that lay
    // out their own cells.
    void clearBoard() {
        for (int cell = 0; cell < kCells; ++cell) {
            form->board[cell] = code::Empty;
            form->superKind[cell] = power::None;
        }
        form->stones = {-1, -1, -1, -1, -1, -1};
    }

    void TearDown() override { form.reset(); }
};
