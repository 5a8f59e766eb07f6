// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "radio/TVRadioEvents.h"

#include <algorithm>

namespace aerolune {

namespace {

std::string valueOf(TVArr* record, const char* key) {
    return record ? record->GetValue(key) : std::string();
}

}  // namespace

bool UpdateNowPlaying(NowPlaying& now, TVAudioEvent code, TVArr* record) {
    const NowPlaying before = now;
    switch (code) {
        case kEventConnecting:
            now.state = RadioState::Connecting;
            if (record) {
                // A new connection starts without the previous stream's texts,
                // but a reconnect keeps the station it is reconnecting to.
                const std::string url = valueOf(record, "url");
                if (url != now.url) {
                    now.station.clear();
                    now.title.clear();
                }
                now.url = url;
            }
            now.error.clear();
            break;
        case kEventInfo:
            now.station = valueOf(record, "station");
            break;
        case kEventBuffering:
            now.state = RadioState::Buffering;
            break;
        case kEventWaiting:
            now.state = RadioState::Waiting;
            break;
        case kEventPlaying:
            now.state = RadioState::Playing;
            break;
        case kEventStopped:
        case kEventUserStop:
            now.state = RadioState::Stopped;
            break;
        case kEventFailed:
            now.state = RadioState::Failed;
            now.error = valueOf(record, "error");
            break;
        case kEventTitle:
            if (record) now.title = valueOf(record, "title");
            break;
        case kEventReconnecting:
            now.state = RadioState::Reconnecting;
            break;
        case kEventKept: {
            const bool paused = valueOf(record, "paused") == "1";
            if (paused)
                now.state = RadioState::Paused;
            else if (now.state == RadioState::Paused)
                now.state = RadioState::Playing;
            break;
        }
    }
    return before.state != now.state || before.station != now.station ||
           before.title != now.title || before.url != now.url || before.error != now.error;
}

// Ids start at 1 and count up, so the id of a removed listener is not handed to a later one.
RadioListenerId RadioListeners::Add(RadioListener listener) {
    m_listeners.emplace_back(++m_next, std::move(listener));
    return m_next;
}

// An unknown or already removed id is ignored. During Notify this changes only the live list; the
// running listener is kept alive by Notify's copy.
void RadioListeners::Remove(RadioListenerId id) {
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(),
                           [id](const auto& entry) { return entry.first == id; });
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void RadioListeners::Notify(TVAudioEvent code, TVArr* record) {
    UpdateNowPlaying(m_now, code, record);
    // A copy of the view and the list: a listener may change either.
    const NowPlaying now = m_now;
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners) {
        const bool stillThere = std::any_of(m_listeners.begin(), m_listeners.end(),
                                            [id = id](const auto& e) { return e.first == id; });
        if (stillThere && listener) listener(RadioEvent{code, record, now});
    }
}

}  // namespace aerolune
