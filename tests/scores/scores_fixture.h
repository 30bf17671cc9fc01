// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/web_site.h"
#include "scores/local_hall_of_fame.h"
#include "support/game_fixture.h"
#include "windows/high_score/high_score_window.h"
#include "windows/result/result_window.h"

#include <functional>
#include <memory>
#include <vector>

// A loaded game with the hall of fame attached. The host opens the
// high-score window's core while the test's `whileOpen` runs, then closes it;
// it records what every result window showed.
class ScoresFixture : public LoadedGameFixture {
protected:
    LocalHallOfFame hall{form->sharedHall(), services};
    std::unique_ptr<HighScoreWindow> window;
    std::function<void(HighScoreWindow &)> whileOpen;
    std::vector<QString> results; // message of each result window

    void SetUp() override {
        LoadedGameFixture::SetUp();
        settings.write(web_site::kSection, web_site::kKey, QStringLiteral("http://scores.example.org:8080"));
        form->setHallOfFame(&hall);
        host.onShowModal = [this](Host::Window which) {
            if (which == Host::Window::HighScore)
                runHighScoreWindow();
            else if (which == Host::Window::Result)
                results.push_back(shownResult());
        };
    }
    void TearDown() override {
        form->setHallOfFame(nullptr);
        LoadedGameFixture::TearDown();
    }

    std::unique_ptr<HighScoreWindow> openWindow() {
        auto opened = std::make_unique<HighScoreWindow>(form->sharedHall(), services, hall.webState());
        opened->open();
        return opened;
    }
    void runHighScoreWindow() {
        window = openWindow();
        if (whileOpen)
            whileOpen(*window);
        window->close();
        window.reset();
    }
    // The web site answers request `index`, or the request fails.
    void answer(size_t index, const QString &body) { web.end(index, WebClient::Reply{true, 200, QString(), body}); }
    void fail(size_t index, int code, WebClient::Failure failure, const QString &description = {}) {
        web.end(index, WebClient::Reply{false, code, description, QString(), failure});
    }
    QString shownResult() {
        ResultWindow info(form->language, hall.webState());
        info.open();
        return info.message;
    }

    void setTable(std::array<double, kHallRanks> scores) {
        form->hallScores = scores;
        for (int r = 0; r < kHallRanks; ++r) {
            form->hallNames[r] = QStringLiteral("n%1").arg(r);
            form->hallGames[r] = 1000 + r;
        }
    }
};
