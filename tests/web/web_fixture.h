// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qt_translation.h"
#include "platform/qt_web_client.h"
#include "platform/services.h"
#include "platform/virtual_clock.h"
#include "platform/web_site.h"
#include "scores/web_state.h"
#include "support/fakes.h"
#include "windows/high_score/high_score_window.h"
#include "windows/result/result_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The real web client, counting the requests it started and finished.
class CountingWebClient : public WebClient {
public:
    explicit CountingWebClient(Clock &clock) : real(clock) {}
    Request get(const QString &address, Done done) override {
        ++started;
        return real.get(address, [this, done = std::move(done)](const Reply &reply) {
            ++finished;
            done(reply);
        });
    }
    void cancel(Request request) override { real.cancel(request); }
    QtWebClient real;
    int started = 0;
    int finished = 0;
};

// The high-score window's core over the real web client; timers on the
// virtual clock, and every result window's text recorded.
class WebFixture : public ::testing::Test {
protected:
    VirtualClock clock;
    MemorySettingsStore settings;
    ScriptedRandom random;
    RecordingSound sound;
    FakeHost host;
    CountingWebClient web{clock};
    FakeBrowser browser;
    FakeDevelopmentMode development;
    QtTranslation translation;
    Services services{settings, clock, random, sound, host, web, browser, development, translation};
    GameState game;
    SharedHall shared{game};
    WebState webState;
    std::vector<QString> results;

    void SetUp() override {
        host.onShowModal = [this](Host::Window window) {
            if (window != Host::Window::Result)
                return;
            ResultWindow info(game.language, webState);
            info.open();
            results.push_back(info.message);
        };
        game.hallNames[0] = QStringLiteral("Milan");
        game.hallScores[0] = 4321;
        game.hallGames[0] = 86399123;
    }

    void pointAt(const QString &base) { settings.write(web_site::kSection, web_site::kKey, base); }
    // The game's language, every text with it, as the main window switches it.
    void useLanguage(int16_t n) {
        game.language = n;
        translation.setLanguage(n);
    }

    std::unique_ptr<HighScoreWindow> openWindow() {
        auto window = std::make_unique<HighScoreWindow>(shared, services, webState);
        window->open();
        return window;
    }

    // Sends rank 0, waits for the network to finish the request, and lets the
    // window read the reply 2.5 s later. False when the request never finished.
    bool publish(HighScoreWindow &window) {
        const int before = web.finished;
        window.sendClicked();
        if (!QTest::qWaitFor([&] { return web.finished > before; }, 20000))
            return false;
        clock.advance(Publication::kReadDelay);
        return true;
    }
};
