// SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/browser.h"
#include "platform/development_mode.h"
#include "platform/host.h"
#include "platform/random_source.h"
#include "platform/settings_store.h"
#include "platform/sound.h"
#include "platform/web_client.h"

#include <QMap>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

// Settings kept in memory. `refuseWrites` makes every commit fail, as a full
// disk or a read-only folder would.
class MemorySettingsStore : public SettingsStore {
public:
    QString read(const QString &section, const QString &key, const QString &defaultValue) const override;
    void write(const QString &section, const QString &key, const QString &value) override;
    std::optional<QString> find(const QString &section, const QString &key) const override;
    void remove(const QString &section, const QString &key) override;
    bool commit() override;

    QMap<QString, QString> values; // "section/key" -> text
    bool refuseWrites = false;
    int commits = 0;
};

// Draws the scripted values first, then carries on with a seeded generator.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(uint64_t seed = 1) : fallback_(seed) {}
    double uniform() override;
    void reseed() override { ++reseeds; }

    void script(std::initializer_list<double> values) { queue_.insert(queue_.end(), values); }
    size_t scriptedLeft() const { return queue_.size(); }
    int reseeds = 0;

private:
    std::deque<double> queue_;
    StdRandom fallback_;
};

// Remembers every sound asked for.
class RecordingSound : public SoundPlayer {
public:
    void play(int16_t number, int flags) override { played.push_back({number, flags}); }
    struct Call {
        int16_t number;
        int flags;
    };
    std::vector<Call> played;
    std::vector<int16_t> numbers() const;
};

// Message boxes answered from a script (`unscripted`, Yes unless set, once
// the script is used up) and modal windows that close at once; both remembered.
class FakeHost : public Host {
public:
    Answer messageBox(const QString &title, const QString &text, Buttons buttons, Icon icon) override;
    void showModal(Window window) override;

    struct Message {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
    };
    std::vector<Message> messages;
    std::vector<Window> windows;
    std::deque<Answer> answers;
    Answer unscripted = Answer::Yes;
    std::function<void(Window)> onShowModal; // what the window does while open
};

// Remembers every address opened in the browser.
class FakeBrowser : public Browser {
public:
    void open(const QString &address) override { opened.push_back(address); }
    std::vector<QString> opened;
};

// Development mode switched by the test; off unless a test turns it on.
class FakeDevelopmentMode : public DevelopmentMode {
public:
    bool active() const override { return on; }
    bool on = false;
};

// Keeps every request; the test answers them when it chooses, as a slow
// network would.
class FakeWebClient : public WebClient {
public:
    WebClient::Request get(const QString &address, Done done) override {
        requests.push_back({address, std::move(done)});
        return requests.size();
    }
    void cancel(WebClient::Request request) override {
        if (request > 0 && request <= requests.size())
            requests[request - 1].cancelled = true;
    }
    // The request's end, as the network would report it; nothing once cancelled.
    void end(size_t index, const Reply &reply) {
        if (!requests.at(index).cancelled)
            requests.at(index).done(reply);
    }
    struct Request {
        QString address;
        Done done;
        bool cancelled = false;
    };
    std::vector<Request> requests;
};
