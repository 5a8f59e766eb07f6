// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives a TVAudio on the test thread's event loop and records the events the
// main window would receive, as texts: "Connecting", "Buffering 37",
// "Info station=Radio One;frequency=44", "Playing", "Title Artist - Song", ...
#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/winmsg/TVWindowMessages.h"
#include "radio/TVAudioUnit.h"
#include "tests/support/WaitFor.h"

namespace aerolune::test {

// Runs the event loop until pred holds or the time is up; pred's last value.
inline bool waitUntil(const std::function<bool()>& pred,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return WaitFor(pred, static_cast<int>(limit.count()));
}

// Runs the event loop for a while.
inline void pump(std::chrono::milliseconds span) {
    waitUntil([] { return false; }, span);
}

inline std::string describe(TVArr* r) {
    std::string out;
    if (!r) return out;
    for (int i = 0; i < r->ValueCount(); ++i) {
        if (!out.empty()) out += ';';
        out += r->KeyAt(i);
        out += '=';
        out += r->ValueAt(i);
    }
    return out;
}

// An event as the engine tests compare it ("" for none recorded).
inline std::string eventText(const RadioEvent& e) {
    switch (e.code) {
        case kEventInfo:
            return "Info " + describe(e.record);
        case kEventBuffering:
            return "Buffering " + e.record->GetValue("position");
        case kEventWaiting:
            return "Waiting";
        case kEventPlaying:
            return "Playing";
        case kEventStopped:
            return "Stopped";
        case kEventConnecting:
            return "Connecting";
        case kEventFailed:
            return "Failed " + e.record->GetValue("error");
        case kEventTitle:
            return "Title " + e.record->GetValue("title");
        case kEventReconnecting:
            return "Reconnecting " + e.record->GetValue("seconds");
        case kEventUserStop:
            return "";    // the test's own Stop
        case kEventKept:  // the commands, not the range's steady updates
            return !e.record || e.record->GetValue("command").empty()
                       ? ""
                       : "Kept " + e.record->GetValue("command");
    }
    return "Unknown " + std::to_string(e.code);
}

class EngineHarness : public platform::TVMessageReceiver {
  public:
    explicit EngineHarness(std::shared_ptr<platform::AudioBackend> backend, bool withInfo = true)
        : window(this), audio(std::make_unique<TVAudio>(std::move(backend))) {
        audio->Window = &window;
        audio->OnFatal = [this] { fatal = true; };
        // Reconnecting is off unless a test asks for it, so that a stream's
        // end stays the last event; its countdown is recorded when on.
        audio->Reconnect.enabled = false;
        // Heard as the program hears the engine: through a listener.
        audio->AddListener([this, withInfo](const RadioEvent& e) {
            const std::string text = eventText(e);
            if (!text.empty() && (e.code != kEventInfo || withInfo)) add(text);
        });
    }
    ~EngineHarness() override { audio.reset(); }

    void WindowProc(platform::TVMessage& message) override {
        // Events must be handled on this (the UI) thread.
        if (!window.IsWindowThread()) wrongThread = true;
        // While the engine is destroyed, its workers' last events are dropped.
        if (audio) audio->DispatchEvent(message);
    }

    bool waitFor(const std::string& event,
                 std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        return waitUntil([&] { return has(event); }, limit);
    }
    bool has(const std::string& event) const {
        for (const auto& e : events)
            if (e == event) return true;
        return false;
    }
    int count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) ++n;
        return n;
    }
    std::string joined() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " | ") + e;
        return out;
    }

    platform::TVMessageWindow window;
    std::unique_ptr<TVAudio> audio;
    std::vector<std::string> events;
    bool wrongThread = false;
    bool fatal = false;

  private:
    void add(const std::string& e) { events.push_back(e); }
};

}  // namespace aerolune::test
