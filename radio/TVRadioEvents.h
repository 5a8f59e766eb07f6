// SPDX-FileCopyrightText: 2026 The Aerolune developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the radio engine tells its listeners: its events (codes 10..19 with
// their records) and a "now playing" view kept up to date from them. The
// listeners are the one way to hear the engine: the program, the terminal
// radio and the tests all add one.
// Plain C++ (no Qt), shared by the engine, the window's seam and the fakes.
//
// Threads and ownership. Listeners are added, removed and called on the UI
// thread only (the engine calls them from DispatchEvent). A listener may add
// or remove listeners, stop the engine or play another station while it runs;
// a listener removed meanwhile is not called any more. The event's record
// and the NowPlaying reference are valid only during the call: copy what you
// keep. The engine keeps its listeners until they are removed or the engine
// is destroyed; whoever adds one removes it before the objects it uses go.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/TVArrUnit.h"

namespace aerolune {

// Event codes. A worker sends them as WM_TVAUDIO (WPARAM) and DispatchEvent
// hands every one of them to the listeners; Reconnecting and UserStop are
// raised on the UI thread itself. A new event: its code here (before
// kEventLast's value moves on), its effect in UpdateNowPlaying (the switch
// there lists every code, so the build fails until it is placed), its
// sender, and the listeners that care.
enum TVAudioEvent : unsigned {
    kEventInfo = 10,       // record: frequency, format, bitrate, station, genre, ...
    kEventBuffering = 11,  // record: position (per cent)
    kEventWaiting = 12,    // stalled, waiting for data
    kEventPlaying = 13,
    kEventStopped = 14,       // the stream ended
    kEventConnecting = 15,    // record: url
    kEventFailed = 16,        // record: error (the text shown)
    kEventTitle = 17,         // record: title (UTF-8, no control characters); reheard
                              // "1": heard before, reached again by a rewind
    kEventReconnecting = 18,  // record: seconds (until the next attempt)
    kEventUserStop = 19,      // Stop, or another station asked for (no record)
    // The kept range changed, or it was paused, resumed or moved (record:
    // oldest, live, heard, behind in seconds; paused "1"/"0"; resumedOldest
    // "1" once when a pause outlasted what is kept; command "rejoined": a
    // station reconnected after a drop, missed: the seconds it missed).
    // Listeners only.
    kEventKept = 20,
};
inline constexpr unsigned kEventFirst = kEventInfo;
inline constexpr unsigned kEventLast = kEventKept;
// True for a code of TVAudioEvent (a message carrying any other is not ours).
constexpr bool IsRadioEvent(unsigned code) {
    return code >= kEventFirst && code <= kEventLast;
}

enum class RadioState {
    Idle,
    Connecting,
    Buffering,
    Playing,
    Waiting,
    Reconnecting,
    Paused,  // on its connection, with what was kept
    Stopped,
    Failed
};

// The station now playing, as a desktop feature shows it. Texts are UTF-8.
struct NowPlaying {
    RadioState state = RadioState::Idle;
    std::string station;  // the station's name from the stream ("" before it is known)
    std::string title;    // the song title ("" when the station sends none)
    std::string url;      // the stream address being played
    std::string error;    // the failure text when state is Failed
};

struct RadioEvent {
    TVAudioEvent code;
    TVArr* record = nullptr;  // the sender's (read it, do not change it); nullptr for 12..14, 19
    const NowPlaying& now;    // the view after this event
};

using RadioListener = std::function<void(const RadioEvent&)>;
using RadioListenerId = std::uint64_t;

// Applies one event to a view; false when the event changes nothing in it.
bool UpdateNowPlaying(NowPlaying& now, TVAudioEvent code, TVArr* record);

// A list of listeners with a "now playing" view: the engine's, and the fakes'.
class RadioListeners {
  public:
    RadioListenerId Add(RadioListener listener);
    void Remove(RadioListenerId id);
    bool Empty() const { return m_listeners.empty(); }
    // Updates the view, then calls every listener with the event.
    void Notify(TVAudioEvent code, TVArr* record);
    const NowPlaying& Now() const { return m_now; }

  private:
    std::vector<std::pair<RadioListenerId, RadioListener>> m_listeners;
    RadioListenerId m_next = 0;
    NowPlaying m_now;
};

}  // namespace aerolune
