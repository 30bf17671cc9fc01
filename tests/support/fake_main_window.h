// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/main_window.h"
#include "game/state.h"
#include "platform/game_settings.h"
#include "platform/translation.h"

// The main window as a secondary window sees it, set by the test: no game is
// loaded behind it. Given a settings store, it keeps the timings a window sets
// in range and stores them there, as the main window does.
class FakeMainWindow : public MainWindow {
public:
    FakeMainWindow() = default;
    explicit FakeMainWindow(SettingsStore &store) : store_(&store) {}

    int16_t shownLanguage() const override { return language; }
    QString windowCaption() const override { return caption; }
    int walkSpeed() const override { return walk; }
    int danceTime() const override { return dance; }
    void setTimings(int walkSpeed, int danceTime) override {
        const game_settings::Timings kept = store_ ? game_settings::storeTimings(*store_, walkSpeed, danceTime)
                                                   : game_settings::Timings{walkSpeed, danceTime};
        walk = kept.walk;
        dance = kept.dance;
    }
    void pauseIdleWatch() override { idleWatchPaused = true; }
    void resumeIdleWatch() override { idleWatchPaused = false; }
    // Shows `n`, every text with it, as the main window's language switch does.
    void useLanguage(int16_t n, Translation &translation) {
        language = n;
        translation.setLanguage(n);
    }

    int16_t language = lang::English;
    QString caption = QStringLiteral("Zandrel Redid");
    int walk = game_settings::kWalkSpeed.defaultValue;
    int dance = game_settings::kDanceTime.defaultValue;
    bool idleWatchPaused = false;

private:
    SettingsStore *store_ = nullptr;
};
