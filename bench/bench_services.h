// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "main_window/form1.h"
#include "platform/browser.h"
#include "platform/build_development_mode.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/virtual_clock.h"
#include "platform/web_client.h"

#include <QMap>

#include <memory>

// A main window on the virtual clock with quiet, repeatable services: no
// sound, no stored settings, and every question answered No, so a finished
// game stays finished.
class BenchGame {
public:
    explicit BenchGame(uint64_t seed);
    ~BenchGame();

    VirtualClock clock;
    StdRandom random;
    Form1 &form() { return *form_; }

private:
    class Store : public SettingsStore {
    public:
        QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
        void write(const QString &section, const QString &key, const QString &value) override;
        std::optional<QString> find(const QString &section, const QString &key) const override;
        void remove(const QString &section, const QString &key) override;
        bool commit() override { return true; }

    private:
        QMap<QString, QString> values_;
    };
    class Silence : public SoundPlayer {
    public:
        void PlayResSound(int16_t, int) override {}
    };
    class AlwaysNo : public Host {
    public:
        Answer messageBox(const QString &, const QString &, Buttons buttons, Icon) override {
            return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
        }
        void showModal(Window) override {}
    };
    // Offline: requests never answer and no page opens.
    class Offline : public WebClient, public Browser {
    public:
        Request get(const QString &, Done) override { return 0; }
        void cancel(Request) override {}
        void open(const QString &) override {}
    };

    Store settings_;
    Silence sound_;
    AlwaysNo host_;
    Offline offline_;
    BuildDevelopmentMode development_;
    Services services_;
    std::unique_ptr<Form1> form_;
};
